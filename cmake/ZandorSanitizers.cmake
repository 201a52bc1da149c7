# ZANDOR_SANITIZE=ON builds everything with AddressSanitizer and UndefinedBehaviorSanitizer,
# and makes any report fatal so that a memory fault fails the test run.
option(ZANDOR_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(ZANDOR_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

# ZANDOR_FUZZ=ON (clang only) adds the fuzz targets' libFuzzer builds and gives everything
# the fuzzer's coverage instrumentation under AddressSanitizer and UndefinedBehaviorSanitizer.
option(ZANDOR_FUZZ "Build the libFuzzer targets (clang)" OFF)
if(ZANDOR_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "ZANDOR_FUZZ needs clang: configure with CXX=clang++")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
