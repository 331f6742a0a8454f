#pragma once

#include <string>

#include "tools/contourmap/input_error.h"

namespace contourmap {

// The message of the InputError or UsageError that call throws, or "no error".
template <class Call>
std::string ErrorText(Call call) {
    try {
        call();
    } catch (const InputError& error) {
        return error.what();
    } catch (const UsageError& error) {
        return error.what();
    }
    return "no error";
}

}  // namespace contourmap
