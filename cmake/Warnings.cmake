# Every project target is built warnings-clean with these flags. A field left out of a table
# row (a language's column, say) is an error: it would build a row with an empty value.
function(terragrid_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic
                                           -Werror=missing-field-initializers)
endfunction()
