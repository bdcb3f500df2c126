# The executables: the chart program, the menu program, kshot, which runs
# both on the headless console, and the launcher kestrella. Their entry
# points live together in src/programs, above the libraries they link.
include(GNUInstallDirs)

function(kes_program name main)
  add_executable(${name} "${CMAKE_SOURCE_DIR}/${main}")
  target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()

# --version of every program.
set_source_files_properties("${CMAKE_SOURCE_DIR}/src/platform/program_options.cpp"
  PROPERTIES COMPILE_DEFINITIONS "KES_VERSION=\"${PROJECT_VERSION}\"")

# The launcher finds the installed demo workspace from its own folder, so an
# installed tree works wherever it is unpacked.
kes_library(kes_launcher launcher kes_shared_files)
file(RELATIVE_PATH kes_demo_from_programs "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_DATADIR}/kestrella")
set_source_files_properties("${CMAKE_SOURCE_DIR}/src/launcher/launcher.cpp"
  PROPERTIES COMPILE_DEFINITIONS "KES_DEMO_FOLDER=\"${kes_demo_from_programs}\"")

kes_program(kgraph src/programs/kgraph_main.cpp kes_chart kes_sdl)
kes_program(kmenu src/programs/kmenu_main.cpp kes_menu kes_sdl)
kes_program(kshot src/programs/kshot_main.cpp kes_headless kes_chart kes_menu)
kes_program(kestrella src/programs/kestrella_main.cpp kes_launcher)
