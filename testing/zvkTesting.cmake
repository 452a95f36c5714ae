# zvk_add_ui_test(<name> <target> [ARGS <argument>...]): a CTest test that runs the target, a program linked with
# zvk::testing, under zvk-xvfb-run (ZVK_XVFB_RUN): on a private X server with software GL, or on the display DISPLAY
# names. On Windows the program needs no X server and runs as it is.
function(zvk_add_ui_test name target)
  cmake_parse_arguments(PARSE_ARGV 2 zvk "" "" "ARGS")
  if(WIN32)
    add_test(NAME ${name} COMMAND ${target} ${zvk_ARGS})
  else()
    add_test(NAME ${name} COMMAND ${ZVK_XVFB_RUN} $<TARGET_FILE:${target}> ${zvk_ARGS})
  endif()
endfunction()
