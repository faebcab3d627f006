#pragma once
// A fresh engine for every test: empty stores, radians.

#include "Evaluate.h"

#include <gtest/gtest.h>

namespace quorbel {

class EngineTest : public testing::Test {
protected:
    void SetUp() override { InitEngine(); }
    void TearDown() override { DoneEngine(); }

    // The text the calculator's history shows for a line; an error shows as
    // its code and position ("error 102@3"), which its message alone does not.
    static std::string Outcome(std::string_view line)
    {
        try {
            const EvalResult r = EvaluateExpression(line);
            if (Succeeded(r.code))
                return OutcomeText(r);
            return "error " + std::to_string(r.code) + "@" + std::to_string(r.position);
        } catch (const FloatingPointFault& fault) {
            return OutcomeText(fault);
        }
    }
};

} // namespace quorbel
