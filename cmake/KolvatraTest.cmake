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
  include(GoogleTest)
  gtest_discover_tests(${name}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120
    DISCOVERY_TIMEOUT 60)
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
