# Warnings on for every target of ours; third-party headers are included as system headers.
add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
