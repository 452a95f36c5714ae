# What the Windows build needs beyond the common one: every program in one folder with the DLLs it loads, since
# Windows looks for a program's DLLs beside it; the same DLLs installed beside the installed programs.
if(NOT WIN32)
  return()
endif()

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# The DLLs the build does not make: freeglut's (from its CMake package) and the compiler's run time.
find_package(FreeGLUT CONFIG REQUIRED)
set(zvk_runtime_dlls $<TARGET_FILE:FreeGLUT::freeglut>)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll} OUTPUT_VARIABLE dll_path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${dll_path}")
    message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not know where ${dll} is")
  endif()
  file(REAL_PATH "${dll_path}" dll_path)
  list(APPEND zvk_runtime_dlls ${dll_path})
endforeach()

add_custom_target(zvk_runtime_dlls ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${zvk_runtime_dlls} ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}
  VERBATIM)
install(FILES ${zvk_runtime_dlls} DESTINATION ${CMAKE_INSTALL_BINDIR})
