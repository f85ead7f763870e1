/*
 * Runs the program a second time under valgrind and reads the instruction counts back from the
 * files it dumps. `CountApart` sets a variable that the child inherits, which is how `IsCounting`
 * turns true there. The child brackets its measured work with the other calls, and each `Close`
 * writes one dump under its name.
 */
#include "Callgrind.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <valgrind/callgrind.h>

namespace {

constexpr char kCountingVariable[] = "TOLVEN_BENCH_COUNTING";
constexpr std::string_view kTrigger = "desc: Trigger: Client Request: ";
constexpr std::string_view kTotals = "totals: ";

/// The name and the instructions of a dump, or an empty name for the one at exit.
std::pair<std::string, double> ReadDump(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string name;
    double instructions = 0;
    for (std::string line; std::getline(in, line);) {
        // A dump asked for by `Close("floor")` has `floor` after this prefix. One with another
        // trigger leaves the name empty, and `CountApart` passes over it.
        if (line.starts_with(kTrigger)) name = line.substr(kTrigger.size());
        if (line.starts_with(kTotals)) instructions = std::stod(line.substr(kTotals.size()));
    }
    return {name, instructions};
}

int Run(const std::vector<std::string>& command) {
    const pid_t child = fork();
    if (child == 0) {
        std::vector<char*> argv;
        for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        // Reached only when `execvp` fails. `_exit` ends the child without running the exit
        // handlers it copied from the parent.
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

namespace Callgrind {

bool IsCounting() { return RUNNING_ON_VALGRIND && std::getenv(kCountingVariable); }

void Start() { CALLGRIND_START_INSTRUMENTATION; }
void Stop() { CALLGRIND_STOP_INSTRUMENTATION; }
// Collection starts switched off and both calls send the same toggle, so they must strictly
// alternate, `Resume` first.
void Resume() { CALLGRIND_TOGGLE_COLLECT; }
void Pause() { CALLGRIND_TOGGLE_COLLECT; }
void Close(const char* name) { CALLGRIND_DUMP_STATS_AT(name); }

std::map<std::string, double> CountApart(const std::vector<std::string>& arguments) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tolven-count-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::vector<std::string> command = {"valgrind",
                                        "--tool=callgrind",
                                        "--quiet",
                                        "--instr-atstart=no",
                                        "--collect-atstart=no",
                                        "--callgrind-out-file=" + (folder / "out.%p").string(),
                                        std::filesystem::read_symlink("/proc/self/exe").string()};
    command.insert(command.end(), arguments.begin(), arguments.end());
    setenv(kCountingVariable, "1", 1);
    const int status = Run(command);
    unsetenv(kCountingVariable);

    std::map<std::string, double> counts;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const auto [name, instructions] = ReadDump(entry.path());
        if (!name.empty()) counts[name] = instructions;
    }
    // The folder goes before the status is checked, so that a failed run does not leave its dumps
    // behind.
    std::filesystem::remove_all(folder);
    if (status != 0) throw std::runtime_error("The count under callgrind failed");
    return counts;
}

}  // namespace Callgrind
