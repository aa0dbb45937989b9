# The format lists, table text and the layouts (Qt Core); the documents,
# tables and formats help windows with our rich-text reader and writer (widgets).
add_library(kv_media_docs STATIC ${CMAKE_CURRENT_LIST_DIR}/mformatlists.cpp ${CMAKE_CURRENT_LIST_DIR}/mtabletext.cpp ${CMAKE_CURRENT_LIST_DIR}/doclayouts.cpp)
target_link_libraries(kv_media_docs PUBLIC kv_suite kv_lists)

add_library(kv_media_docforms STATIC ${CMAKE_CURRENT_LIST_DIR}/rtftext.cpp
  ${CMAKE_CURRENT_LIST_DIR}/countdownpanel.cpp ${CMAKE_CURRENT_LIST_DIR}/fwordpad.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fexeltbl.cpp ${CMAKE_CURRENT_LIST_DIR}/f1212hlp.cpp
  ${CMAKE_CURRENT_LIST_DIR}/installdocviewers.cpp)
target_link_libraries(kv_media_docforms PUBLIC kv_media_docs kv_platform_ui kv_media_countdown)
