#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    // QUORBEL_TEST_LOCALE names a locale that must be in force, so that a run
    // meant to prove locale independence cannot silently fall back to "C".
    if (const char* wanted = std::getenv("QUORBEL_TEST_LOCALE")) {
        if (std::setlocale(LC_ALL, wanted) == nullptr) {
            std::fprintf(stderr, "locale %s is not installed\n", wanted);
            return 1;
        }
    } else {
        std::setlocale(LC_ALL, "");
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
