# The end-to-end test drives the real program under Xvfb with xdotool; it is
# registered whenever those tools are there (scripts/setup.sh installs them).
add_executable(vesmarq_render_dump e2e/render_dump.cpp)
target_link_libraries(vesmarq_render_dump PRIVATE Vesmarq::Plot)

find_program(XVFB_EXECUTABLE Xvfb)
find_program(XDOTOOL_EXECUTABLE xdotool)
find_program(IMPORT_EXECUTABLE import)
find_package(Python3 COMPONENTS Interpreter)
if(XVFB_EXECUTABLE AND XDOTOOL_EXECUTABLE AND IMPORT_EXECUTABLE AND Python3_Interpreter_FOUND)
  add_test(NAME e2e_user_session
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/e2e/user_session.py
                   $<TARGET_FILE:vesmarq> $<TARGET_FILE:vesmarq_render_dump>)
  set_tests_properties(e2e_user_session PROPERTIES TIMEOUT 300 RUN_SERIAL TRUE)
  find_program(OPENBOX_EXECUTABLE openbox)
  find_program(XPROP_EXECUTABLE xprop)
  if(OPENBOX_EXECUTABLE AND XPROP_EXECUTABLE)
    add_test(NAME e2e_window_manager
             COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/e2e/window_manager.py $<TARGET_FILE:vesmarq>)
    set_tests_properties(e2e_window_manager PROPERTIES TIMEOUT 120 RUN_SERIAL TRUE)
  endif()
else()
  message(STATUS "Xvfb, xdotool, ImageMagick or python3 missing: no end-to-end test")
endif()
