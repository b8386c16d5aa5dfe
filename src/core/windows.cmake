target_sources(windows PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/blz1.cpp
  ${CMAKE_CURRENT_LIST_DIR}/kleurfrm.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/questionsteps.cpp
  ${CMAKE_CURRENT_LIST_DIR}/routes.cpp
)
target_compile_definitions(windows PUBLIC VONKRAAM_VERSION="${PROJECT_VERSION}")
