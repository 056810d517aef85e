# Every project target is built warnings-clean with these flags.
function(terragrid_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
endfunction()
