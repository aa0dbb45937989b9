# Precompiled headers: the Qt, standard and GoogleTest headers nearly every file includes, parsed
# once per kind of target instead of once per batch of sources. Four providers, one for each kind
# (Qt Core code, Qt Widgets code, and the tests of each), and every other target reuses its kind's.
# Every source of a target is compiled with its kind's header force-included, and a unity build
# (KOLVATRA_UNITY) puts up to 16 sources in one batch, so a header or source that forgets an
# #include still builds here: scripts/include-check.sh (cmake/KolvatraIncludeCheck.cmake) parses
# each header alone and each source on its own without either, and CI fails there. A header a
# target's flags cannot reuse (the compiler says so under -Winvalid-pch) is parsed as usual:
# slower, never wrong. Each compile maps the whole header (150-250 MB): with one compile per
# batch instead of per file, that is no longer most of the build's system time.

set(kv_pch_core_headers
    <algorithm> <array> <cstdint> <functional> <memory> <optional> <string> <vector>
    <QByteArray> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QMap> <QObject>
    <QString> <QStringList>)
set(kv_pch_widgets_headers ${kv_pch_core_headers}
    <QAction> <QApplication> <QCheckBox> <QComboBox> <QKeyEvent> <QLabel> <QLineEdit>
    <QMainWindow> <QMdiArea> <QMdiSubWindow> <QMenu> <QMenuBar> <QPainter> <QPlainTextEdit>
    <QPushButton> <QScrollBar> <QTimer> <QWidget>)

function(kv_pch_provider name headers)
  set(src "${CMAKE_BINARY_DIR}/kv_pch/${name}.cpp")
  if(NOT EXISTS "${src}")
    file(WRITE "${src}" "// Only the precompiled headers are built from this.\n")
  endif()
  add_library(${name} STATIC "${src}")
  set_target_properties(${name} PROPERTIES AUTOMOC OFF)
  target_link_libraries(${name} PRIVATE ${ARGN})
  target_precompile_headers(${name} PRIVATE ${headers})
endfunction()

# Every target below `dir` that compiles C++.
function(kv_targets_below dir out)
  get_property(found DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    kv_targets_below("${sub}" more)
    list(APPEND found ${more})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

function(kv_share_precompiled_headers)
  kv_pch_provider(kv_pch_core "${kv_pch_core_headers}" Qt6::Core)
  kv_pch_provider(kv_pch_widgets "${kv_pch_widgets_headers}" Qt6::Widgets)
  if(TARGET GTest::gtest)
    kv_pch_provider(kv_pch_test_core "${kv_pch_core_headers};<gtest/gtest.h>" Qt6::Core GTest::gtest)
    kv_pch_provider(kv_pch_test_widgets "${kv_pch_widgets_headers};<gtest/gtest.h>" Qt6::Widgets GTest::gtest)
  endif()
  kv_targets_below("${CMAKE_SOURCE_DIR}" targets)
  foreach(t ${targets})
    get_target_property(type ${t} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|EXECUTABLE)$" OR t MATCHES "^kv_pch_")
      continue()
    endif()
    get_target_property(sources ${t} SOURCES)
    if(NOT sources MATCHES "\\.cpp")
      continue()
    endif()
    kv_linked(libs ${t})
    if(NOT "Qt6::Core" IN_LIST libs)
      # Qt reached through the libraries it links.
      kv_reaches(qt Qt6::Core ${libs})
      if(NOT qt)
        continue()
      endif()
    endif()
    kv_reaches(widgets Qt6::Widgets ${libs})
    set(kind core)
    if(widgets)
      set(kind widgets)
    endif()
    if("GTest::gtest" IN_LIST libs AND TARGET kv_pch_test_${kind})
      set(kind test_${kind})
    endif()
    target_precompile_headers(${t} REUSE_FROM kv_pch_${kind})
    kv_moc_without_pch(${t})
  endforeach()
endfunction()

# A target none of whose files declares a QObject still compiles moc's (empty) file, and mapping
# the precompiled header only for that costs seconds of mostly system time each: over a hundred
# targets. Such a target's moc file skips the header; one that gains a Q_OBJECT later still
# builds, only without the header for its moc file until the next configure.
function(kv_moc_without_pch t)
  get_target_property(automoc ${t} AUTOMOC)
  if(NOT automoc)
    return()
  endif()
  get_target_property(sources ${t} SOURCES)
  get_target_property(dir ${t} SOURCE_DIR)
  foreach(s ${sources})
    if(NOT IS_ABSOLUTE "${s}")
      set(s "${dir}/${s}")
    endif()
    string(REGEX REPLACE "\\.cpp$" ".h" h "${s}")
    foreach(f "${s}" "${h}")
      if(f MATCHES "\\.(cpp|h)$" AND EXISTS "${f}")
        file(STRINGS "${f}" qobject REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE" LIMIT_COUNT 1)
        if(qobject)
          return()
        endif()
      endif()
    endforeach()
  endforeach()
  get_target_property(bin ${t} BINARY_DIR)
  set_source_files_properties("${bin}/${t}_autogen/mocs_compilation.cpp" TARGET_DIRECTORY ${t}
                              PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()
