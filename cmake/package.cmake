# A package of the install tree with CPack, made by the "package" target into the build folder: on Windows
# zvk-<version>-win64.zip, whose bin/ holds the demo, the library and every DLL they load; elsewhere a tarball.
set(CPACK_PACKAGE_NAME zvk)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Overlay UI toolkit for one GLUT window (OpenGL 1.x)")
if(WIN32)
  set(CPACK_GENERATOR ZIP)
else()
  set(CPACK_GENERATOR TGZ)
endif()
include(CPack)
