# A PostgreSQL server of a test's or a benchmark's own (pgserver.h).
if(NOT TARGET pgserver)
  add_library(pgserver STATIC ${CMAKE_CURRENT_LIST_DIR}/pgserver.cpp)
  target_include_directories(pgserver PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
  target_link_libraries(pgserver PUBLIC Qt6::Core Qt6::Sql)
endif()
