# Puts the built tables into the run directory. The colour table there is the
# pupil's: once it exists, a rebuild leaves it alone. The standard colours
# are kept as kleursta.che, the name the program copies them from.
file(MAKE_DIRECTORY ${run})
file(GLOB tables ${staging}/*.STR ${staging}/*.CHE)
foreach(table ${tables})
  get_filename_component(name ${table} NAME)
  if(name STREQUAL "kleursta.STR")
    continue()
  elseif(name STREQUAL "kleursta.CHE")
    file(COPY_FILE ${table} ${run}/kleursta.che ONLY_IF_DIFFERENT)
  elseif(name STREQUAL "KLEURBES.CHE" AND EXISTS ${run}/KLEURBES.CHE)
    continue()
  else()
    file(COPY_FILE ${table} ${run}/${name} ONLY_IF_DIFFERENT)
  endif()
endforeach()
