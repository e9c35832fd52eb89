/*
 * Turns command-line flags into options for up to three jobs, run in this order: the bundle files,
 * the generated sounds, the package form. With --sounds-out but no --out the sound job runs alone.
 * A job that fails prints its error to standard error and ends the process with 1, so the jobs
 * after it do not start.
 */
#include "apps/bundletool/BundleToolWriter.h"
#include "apps/bundletool/PackageWriter.h"

#include <iostream>
#include <string>
#include <string_view>

namespace {

// Returns the exit code, so main can print the reason and leave in one statement.
int Usage(const std::string& why) {
    std::cerr << "bundletool: " << why << "\n"
              << "usage: bundletool --assets DIR --out DIR --game NAME [--form classic|offset|stream|memory|plain] [--seed TEXT]\n"
              << "                  [--release-index] [--package-out DIR [--package-version V]]\n"
              << "       bundletool --assets DIR --sounds-out DIR   (the generated sounds as files)\n";
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    bundletool::BundleToolOptions options;
    bundletool::PackageWriterOptions package;
    std::string soundsOut;
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        // Takes no value, so it is handled before the check below that asks for a following
        // argument.
        if (flag == "--release-index") {
            options.releaseIndex = true;
            continue;
        }
        if (i + 1 >= argc) return Usage("missing value after " + std::string(flag));
        // Steps past the value, so even a value that looks like a flag is taken as text: "--seed
        // --out" makes the seed "--out".
        const std::string value = argv[++i];
        if (flag == "--assets") options.assetsDir = value;
        else if (flag == "--out") options.outDir = value;
        else if (flag == "--game") options.gameName = value;
        else if (flag == "--form") options.form = value;
        else if (flag == "--seed") options.seed = value;
        else if (flag == "--package-out") package.outDir = value;
        else if (flag == "--package-version") package.packageVersion = value;
        else if (flag == "--sounds-out") soundsOut = value;
        else return Usage("unknown option " + std::string(flag));
    }
    std::string error;
    if (!soundsOut.empty() && options.outDir.empty()) {
        // The sound job reads just the assets folder, so --game is not asked for here.
        if (options.assetsDir.empty()) return Usage("--assets is required");
        if (bundletool::WriteSoundFiles(options.assetsDir, soundsOut, std::cout, error)) return 0;
        std::cerr << "bundletool: " << error << "\n";
        return 1;
    }
    if (options.assetsDir.empty() || options.outDir.empty() || options.gameName.empty())
        return Usage("--assets, --out and --game are required");
    if (!bundletool::RunBundleTool(options, std::cout, error)) {
        std::cerr << "bundletool: " << error << "\n";
        return 1;
    }
    if (!soundsOut.empty() && !bundletool::WriteSoundFiles(options.assetsDir, soundsOut, std::cout, error)) {
        std::cerr << "bundletool: " << error << "\n";
        return 1;
    }
    package.assetsDir = options.assetsDir;
    // Reads the same assets folder as the bundle job and is skipped unless --package-out was
    // given.
    if (!package.outDir.empty() && !bundletool::WritePackage(package, std::cout, error)) {
        std::cerr << "bundletool: " << error << "\n";
        return 1;
    }
    return 0;
}
