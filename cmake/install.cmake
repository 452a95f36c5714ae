# Installs the library, its public headers under include/zvk/, a CMake package with the imported target zvk::zvk,
# and a pkg-config file; with the test kit, its library, header, runner, CMake function and pkg-config file too.
include(CMakePackageConfigHelpers)

install(TARGETS zvk EXPORT zvkTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
# The public headers are exactly those under include/; the internal ones lie beside the sources.
install(DIRECTORY include/zvk DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} PATTERN testing.h EXCLUDE)
install(EXPORT zvkTargets NAMESPACE zvk:: DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/zvk)

configure_package_config_file(cmake/zvkConfig.cmake.in ${PROJECT_BINARY_DIR}/zvkConfig.cmake
  INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/zvk PATH_VARS CMAKE_INSTALL_BINDIR)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/zvkConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/zvkConfig.cmake ${PROJECT_BINARY_DIR}/zvkConfigVersion.cmake
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/zvk)

# The prefix is found from where the file lies, so an installed tree can be moved.
file(RELATIVE_PATH pc_to_prefix ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_PREFIX})
configure_file(cmake/zvk.pc.in ${PROJECT_BINARY_DIR}/zvk.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/zvk.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

if(TARGET zvk_testing)
  install(TARGETS zvk_testing EXPORT zvkTestingTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES include/zvk/testing.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/zvk)
  install(EXPORT zvkTestingTargets NAMESPACE zvk:: DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/zvk)
  install(FILES testing/zvkTesting.cmake DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/zvk)
  install(PROGRAMS testing/zvk-xvfb-run DESTINATION ${CMAKE_INSTALL_BINDIR})
  configure_file(cmake/zvk-testing.pc.in ${PROJECT_BINARY_DIR}/zvk-testing.pc @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/zvk-testing.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endif()
