// The main of every test program: the tests run as the game does, with its
// identity, its module name and its content folder.
#include <gtest/gtest.h>

#include "GameIdentity.h"

int main(int argc, char** argv) {
    Content::ApplyGameIdentity();  // first: InitGoogleTest makes the values of parameterised tests
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
