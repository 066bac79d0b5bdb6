#pragma once

#include <CLI/CLI.hpp>
#include <cstdio>

#include "engine/Engine.h"

/// What the programs' main functions share.
namespace vantoro::CommandLine {

inline void AddSizeOption(CLI::App& app, EngineOptions& options) {
    const auto read = [&options](const std::string& text) {
        constexpr int kLargest = 8192;
        char rest = 0;
        const bool readable =
            std::sscanf(text.c_str(), "%5dx%5d%c", &options.width, &options.height, &rest) == 2;
        if (!readable || std::min(options.width, options.height) < 1 ||
            std::max(options.width, options.height) > kLargest)
            throw CLI::ValidationError("--size",
                                       "expected WIDTHxHEIGHT, each from 1 to 8192, but got " + text);
    };
    app.add_option_function<std::string>("--size", read, "The window's size in pixels")->type_name("WxH");
}

/// Parses the arguments and runs the program. Any failure becomes one line and a non-zero result.
template <class Program>
int Run(CLI::App& app, int argc, char** argv, Program program) {
    try {
        try {
            app.parse(argc, argv);
        } catch (const CLI::RequiredError&) {
            // What was not understood says more than what was then found missing.
            if (!app.remaining().empty()) throw CLI::ExtrasError(app.remaining());
            throw;
        }
        program();
        return 0;
    } catch (const CLI::Success& helpOrVersion) {
        return app.exit(helpOrVersion);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", app.get_name().c_str(), error.what());
        return 1;
    }
}

}  // namespace vantoro::CommandLine
