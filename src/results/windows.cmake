# The results window and what ties the results to the windows; the chart
# plugin that draws its chart, so that the program does not load Qt Charts
# before the window is opened.
target_sources(windows PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/resultaten.cpp
  ${CMAKE_CURRENT_LIST_DIR}/drillhooks.cpp
)
vonkraam_add_plugin(vonkraam-charts ${CMAKE_CURRENT_LIST_DIR}/chartplugin.cpp)
target_include_directories(vonkraam-charts PRIVATE ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(vonkraam-charts PRIVATE Qt6::Widgets Qt6::Charts)
# Whatever opens windows can draw the chart.
add_dependencies(windows vonkraam-charts)
