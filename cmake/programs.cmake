# The executables: the chart program, the menu program and kshot, which runs
# both on the headless console.

function(kes_program name main)
  if(EXISTS "${CMAKE_SOURCE_DIR}/${main}")
    add_executable(${name} "${CMAKE_SOURCE_DIR}/${main}")
    target_link_libraries(${name} PRIVATE ${ARGN})
  endif()
endfunction()

# --version of every program.
set_source_files_properties("${CMAKE_SOURCE_DIR}/src/platform/program_options.cpp"
  PROPERTIES COMPILE_DEFINITIONS "KES_VERSION=\"${PROJECT_VERSION}\"")

kes_program(kgraph src/chart/kgraph_main.cpp kes_chart kes_sdl)
kes_program(kmenu src/menu/kmenu_main.cpp kes_menu kes_sdl)
kes_program(kshot src/platform/headless/kshot_main.cpp kes_headless kes_chart kes_menu)
