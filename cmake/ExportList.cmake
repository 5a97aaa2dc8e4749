# Writes LIST, the linker's dynamic list of the program's own symbols that the shared object MODULE leaves
# undefined, for the program that loads MODULE to export.
execute_process(COMMAND ${NM} --dynamic --undefined-only --format=posix ${MODULE}
                OUTPUT_VARIABLE undefined COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "[^ \n]*6rovane[^ \n]*" own "${undefined}")
list(JOIN own ";\n  " entries)
file(WRITE ${LIST} "{\n  ${entries};\n};\n")
