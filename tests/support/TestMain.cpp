/*
 * Runs the selected GoogleTest tests, giving each its own process when there are several. A
 * listener steps in as the test program starts and counts the tests that the filter left. For two
 * or more it forks and executes this binary again once per test, with a filter that names that
 * test. It then prints the totals and exits, so the parent runs no test itself.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

// The game keeps class-wide state, so every test needs a process of its own. ctest gives it one; when several tests are
// selected by hand, this program starts itself again for each.

namespace {

bool RunAlone(const char* program, const std::string& test) {
    // Flushed before the fork, so that lines still in the parent's buffers come out ahead of the
    // child's.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        execl("/proc/self/exe", program, ("--gtest_filter=" + test).c_str(), "--alone", nullptr);
        // Reached only when execl fails; _exit skips the exit handlers copied from the parent.
        _exit(EXIT_FAILURE);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // The status is 0 only after a normal exit with code 0, so a child killed by a signal counts
    // as failed.
    return status == 0;
}

std::vector<std::string> SelectedTests() {
    const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
    std::vector<std::string> names;
    for (int i = 0; i < unit.total_test_suite_count(); ++i) {
        const testing::TestSuite& suite = *unit.GetTestSuite(i);
        for (int j = 0; j < suite.total_test_count(); ++j) {
            if (suite.GetTestInfo(j)->should_run())
                names.push_back(std::string(suite.name()) + '.' + suite.GetTestInfo(j)->name());
        }
    }
    return names;
}

class Isolator : public testing::EmptyTestEventListener {
public:
    explicit Isolator(const char* program) : _program(program) {}

    void OnTestProgramStart(const testing::UnitTest&) override {
        const std::vector<std::string> tests = SelectedTests();
        // A lone test goes on in this process.
        if (tests.size() < 2) return;
        size_t failures = 0;
        for (const std::string& test : tests) {
            if (RunAlone(_program, test)) continue;
            std::printf("FAILED %s\n", test.c_str());
            ++failures;
        }
        std::printf("%zu passed, %zu failed\n", tests.size() - failures, failures);
        std::exit(failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
    }

private:
    const char* _program;
};

/// Of a test that runs as one of many, only the failures are of interest.
class FailurePrinter : public testing::EmptyTestEventListener {
    void OnTestPartResult(const testing::TestPartResult& result) override {
        if (result.failed())
            std::printf("%s:%d: %s\n", result.file_name() ? result.file_name() : "", result.line_number(),
                        result.message());
    }
};

}  // namespace

int main(int argc, char** argv) {
    // The final 0 keeps a driver that the environment already names.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    testing::InitGoogleTest(&argc, argv);
    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    if (std::count(argv, argv + argc, std::string_view("--alone")) > 0) {
        // Release passes ownership to the caller, hence the delete; Append takes over the new
        // listener.
        delete listeners.Release(listeners.default_result_printer());
        listeners.Append(new FailurePrinter);
    } else {
        listeners.Append(new Isolator(argv[0]));
    }
    return RUN_ALL_TESTS();
}
