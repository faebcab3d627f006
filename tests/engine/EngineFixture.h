#pragma once
// A fresh engine for every test: empty stores, radians.

#include "Evaluate.h"

#include <gtest/gtest.h>

namespace quorbel {

class EngineTest : public testing::Test {
protected:
    void SetUp() override { InitEngine(); }
    void TearDown() override { DoneEngine(); }

    // The text the calculator's history shows for a line.
    static std::string Outcome(std::string_view line)
    {
        try {
            const EvalResult r = EvaluateExpression(line);
            std::string message;
            ErrorMessage(r.code, message);
            if (r.code == 0)
                return FormatResult(r.value);
            if (r.code == 108)
                return message;
            return "error " + std::to_string(r.code) + "@" + std::to_string(r.position);
        } catch (const FloatingPointFault& fault) {
            return std::string("fault: ") + fault.what();
        }
    }
};

} // namespace quorbel
