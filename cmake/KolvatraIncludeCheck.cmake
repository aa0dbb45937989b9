# kv_include_check: every header under src/ and tests/ compiled alone, and every source of every
# target compiled on its own, without the precompiled header or a batch of sources around it, so
# that a file which forgets an #include fails to build here instead of building only because a
# shared header or an earlier file of its batch brought it (scripts/include-check.sh). Parsed
# only: nothing is generated or linked, and nothing waits for the targets it checks.
# KOLVATRA_INCLUDE_CHECK_ONLY, a list of paths from the source root, limits it to those files
# (scripts/include-check.sh gives the files a change touched and those that include them).

# Whether the file (a path from the source root) is one to check.
function(kv_include_checked out file)
  set(${out} TRUE PARENT_SCOPE)
  if(DEFINED KOLVATRA_INCLUDE_CHECK_ONLY AND NOT file IN_LIST KOLVATRA_INCLUDE_CHECK_ONLY)
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

function(kv_add_include_check)
  add_custom_target(kv_include_check)
  set(qt Qt6::Widgets Qt6::PrintSupport Qt6::Multimedia Qt6::MultimediaWidgets Qt6::Pdf Qt6::PdfWidgets)

  # Headers, each the only line of a source of its own, unless the source beside it includes it
  # first (then checking that source checks the header).
  set(alone "")
  foreach(root src tests)
    file(GLOB_RECURSE headers RELATIVE "${CMAKE_SOURCE_DIR}" "${CMAKE_SOURCE_DIR}/${root}/*.h")
    foreach(h ${headers})
      kv_include_checked(checked "${h}")
      if(NOT checked)
        continue()
      endif()
      string(REGEX REPLACE "\\.h$" ".cpp" cpp "${CMAKE_SOURCE_DIR}/${h}")
      if(EXISTS "${cpp}")
        file(STRINGS "${cpp}" first REGEX "^#include" LIMIT_COUNT 1)
        cmake_path(GET h FILENAME name)
        if(first MATCHES "[\"/]${name}\"")
          continue()
        endif()
      endif()
      string(MAKE_C_IDENTIFIER "${h}" id)
      set(f "${CMAKE_BINARY_DIR}/kv_include_check/${id}.cpp")
      file(CONFIGURE OUTPUT "${f}" CONTENT "#include \"${CMAKE_SOURCE_DIR}/${h}\"\n")
      list(APPEND alone "${f}")
    endforeach()
  endforeach()
  if(NOT alone)
    # An object library needs a source; an empty one checks nothing.
    set(alone "${CMAKE_BINARY_DIR}/kv_include_check/nothing.cpp")
    file(CONFIGURE OUTPUT "${alone}" CONTENT "\n")
  endif()
  add_library(kv_headers_alone OBJECT ${alone})
  target_include_directories(kv_headers_alone PRIVATE "${CMAKE_SOURCE_DIR}/src" "${CMAKE_SOURCE_DIR}/tests"
    "${CMAKE_SOURCE_DIR}/tests/support")
  target_link_libraries(kv_headers_alone PRIVATE ${qt})
  if(TARGET GTest::gtest)
    target_link_libraries(kv_headers_alone PRIVATE GTest::gtest GTest::gmock Qt6::Test)
  endif()
  list(APPEND checks kv_headers_alone)

  # Sources, with the include paths and definitions of the target they belong to.
  kv_targets_below("${CMAKE_SOURCE_DIR}" targets)  # cmake/KolvatraPch.cmake
  foreach(t ${targets})
    get_target_property(type ${t} TYPE)
    # The tests' main()s are object libraries; this check's own are too.
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$"
       OR t MATCHES "^kv_pch_" OR t MATCHES "_alone$")
      continue()
    endif()
    get_target_property(dir ${t} SOURCE_DIR)
    get_target_property(sources ${t} SOURCES)
    set(cpps "")
    foreach(s ${sources})
      if(s MATCHES "\\.cpp$" AND NOT s MATCHES "^\\$<")
        cmake_path(ABSOLUTE_PATH s BASE_DIRECTORY "${dir}")
        file(RELATIVE_PATH rel "${CMAKE_SOURCE_DIR}" "${s}")
        kv_include_checked(checked "${rel}")
        if(checked)
          list(APPEND cpps "${s}")
        endif()
      endif()
    endforeach()
    if(NOT cpps)
      continue()
    endif()
    add_library(${t}_alone OBJECT ${cpps})
    target_include_directories(${t}_alone PRIVATE $<TARGET_PROPERTY:${t},INCLUDE_DIRECTORIES>)
    target_compile_definitions(${t}_alone PRIVATE $<TARGET_PROPERTY:${t},COMPILE_DEFINITIONS>)
    list(APPEND checks ${t}_alone)
  endforeach()

  foreach(c ${checks})
    set_target_properties(${c} PROPERTIES AUTOMOC OFF UNITY_BUILD OFF DISABLE_PRECOMPILE_HEADERS ON
      EXCLUDE_FROM_ALL ON)
    target_compile_options(${c} PRIVATE -fsyntax-only -w)
    add_dependencies(kv_include_check ${c})
  endforeach()
endfunction()
