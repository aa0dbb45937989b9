# Whether any of the targets reaches `wanted` (Qt6::Widgets, say) through the libraries it links.
function(kv_reaches out wanted)
  set(todo ${ARGN})
  set(seen "")
  while(todo)
    list(POP_FRONT todo t)
    if(t IN_LIST seen OR NOT TARGET ${t})
      continue()
    endif()
    list(APPEND seen ${t})
    if(t STREQUAL wanted)
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
    get_target_property(libs ${t} INTERFACE_LINK_LIBRARIES)
    if(libs)
      list(APPEND todo ${libs})
    endif()
  endwhile()
  set(${out} FALSE PARENT_SCOPE)
endfunction()

# kv_add_test(name SOURCES... LIBS...): one test executable, discovered by CTest, run headless with
# a timeout. It links the test kit and a main(): a QApplication when LIBS reach Qt Widgets, else
# a QCoreApplication, so that a Core test links no widgets.
function(kv_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  kv_reaches(widgets Qt6::Widgets ${T_LIBS})
  if(widgets)
    set(main kv_testsupport_widgets)
  else()
    set(main kv_testmain)
  endif()
  target_link_libraries(${name} PRIVATE kv_testsupport ${T_LIBS} ${main} GTest::gtest GTest::gmock)
  kv_test_groups(${name} ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# kv_test_groups(name [SUFFIX s] [ENVIRONMENT NAME=VALUE...]): the program's tests as CTest
# entries, one for each test suite, or for each parameter of a parameterised suite (its checks of
# one window, say), all of a group in one process: a process's start and the sanitizers' leak check
# at its end cost more than most tests. Found once the program is built; `ctest -R Suite` picks a
# group, the program's own --gtest_filter one test.
set(KV_TEST_GROUPS_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/KolvatraTestGroups.cmake)
function(kv_test_groups name)
  cmake_parse_arguments(G "" "SUFFIX" "ENVIRONMENT" ${ARGN})
  set(file "${CMAKE_CURRENT_BINARY_DIR}/${name}${G_SUFFIX}_groups.cmake")
  list(JOIN G_ENVIRONMENT "|" environment)
  add_custom_command(TARGET ${name} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -D TEST_EXECUTABLE=$<TARGET_FILE:${name}> -D CTEST_FILE=${file}
            -D SUFFIX=${G_SUFFIX} -D ENVIRONMENT=${environment} -D TIMEOUT=900 -P ${KV_TEST_GROUPS_SCRIPT}
    BYPRODUCTS ${file} VERBATIM)
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${file})
endfunction()

# kv_add_screenshot(name SOURCES...): a program that shows windows for a screenshot, run by hand and
# never by the tests, so only built with KOLVATRA_SHOTS. CI builds it in the test build and runs it
# once headless (scripts/shots.sh, which lists each program's arguments: add a new one there).
function(kv_add_screenshot name)
  if(KOLVATRA_SHOTS)
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE kv_screenshotkit)
  endif()
endfunction()
