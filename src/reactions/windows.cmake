# The windows of this subsystem: every .cpp file here.
file(GLOB subsystem_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
target_sources(windows PRIVATE ${subsystem_sources})
