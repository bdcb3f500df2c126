# The executables: kshot always, kgraph and kmenu once their programs exist.
file(GLOB kshot_main CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/platform/headless/kshot_main.cpp")
if(kshot_main)
  add_executable(kshot ${kshot_main})
  target_link_libraries(kshot PRIVATE kes_headless kes_chart kes_menu)
endif()
