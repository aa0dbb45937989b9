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

# The libraries a target links itself (none: an empty list).
function(kv_linked out t)
  get_target_property(libs ${t} LINK_LIBRARIES)
  if(NOT libs)
    set(libs "")
  endif()
  set(${out} "${libs}" PARENT_SCOPE)
endfunction()

# kv_test_program(name SOURCES... LIBS...): one test executable that links the test kit and a
# main(): a QApplication when LIBS reach Qt Widgets, else a QCoreApplication, so that a Core test
# links no widgets. Either main() puts every test under the lock-rule watches; it is an object
# file linked whole, so a program that brings a main() of its own fails to link.
function(kv_test_program name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  kv_reaches(widgets Qt6::Widgets ${T_LIBS})
  if(widgets)
    set(main kv_widgetmain)
  else()
    set(main kv_testmain)
  endif()
  target_link_libraries(${name} PRIVATE ${main} kv_testsupport ${T_LIBS} GTest::gtest GTest::gmock)
endfunction()

# kv_add_test(name SOURCES... LIBS...): a test program (kv_test_program), discovered by CTest, run
# headless with a timeout.
function(kv_add_test name)
  kv_test_program(${name} ${ARGN})
  kv_test_groups(${name} ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# Every test program links one of the shared main()s, or its tests would run unwatched: checked
# once every directory is read, over each executable that reaches GoogleTest or stands under
# tests/ (the screenshot programs aside: they are not tests and have a main() of their own), and
# the configure fails for any that does not.
set(KV_TEST_MAINS kv_testmain kv_widgetmain)
function(kv_check_test_mains)
  kv_targets_below("${CMAKE_SOURCE_DIR}" targets)
  set(escaped "")
  foreach(t ${targets})
    get_target_property(type ${t} TYPE)
    if(NOT type STREQUAL "EXECUTABLE")
      continue()
    endif()
    kv_linked(libs ${t})
    kv_reaches(gtest GTest::gtest ${libs})
    get_target_property(dir ${t} SOURCE_DIR)
    get_target_property(screenshot ${t} KV_SCREENSHOT)
    file(RELATIVE_PATH rel "${CMAKE_SOURCE_DIR}" "${dir}")
    if(screenshot OR NOT (gtest OR rel MATCHES "^tests(/|$)"))
      continue()
    endif()
    set(linked FALSE)
    foreach(main ${KV_TEST_MAINS})
      if(main IN_LIST libs)
        set(linked TRUE)
      endif()
    endforeach()
    if(NOT linked)
      list(APPEND escaped "${t} (${rel})")
    endif()
  endforeach()
  if(escaped)
    list(JOIN escaped ", " escaped)
    message(FATAL_ERROR "Test programs that link none of the shared main()s (${KV_TEST_MAINS}), so "
                        "their tests would run outside the lock-rule watches: ${escaped}. Build them with "
                        "kv_add_test or kv_test_program (cmake/KolvatraTest.cmake).")
  endif()
endfunction()
cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL kv_check_test_mains)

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
    set_target_properties(${name} PROPERTIES KV_SCREENSHOT ON)
  endif()
endfunction()
