kv_add_test(doclists_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/doclists_test.cpp LIBS kv_media_docs)
kv_add_test(documents_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/documents_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/formatshelp_test.cpp LIBS kv_media_docforms)

# Not a test: shows one of the documents, tables or formats help windows for a screenshot.
kv_add_screenshot(docviewers_screenshot ${CMAKE_CURRENT_LIST_DIR}/docviewers_screenshot.cpp)
