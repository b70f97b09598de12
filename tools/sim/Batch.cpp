/*
 * Forks a child for each seed, collects one line of text from it through a pipe and hands the
 * lines on in seed order. Spawn starts the child and keeps the read end, RunBatch polls the open
 * pipes and gathers the bytes, and Reap turns an ended pipe into a result or a crash line.
 * Whatever play changes in memory stays in the child; only the text comes back.
 */
#include "sim/Batch.hpp"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

#include <fmt/core.h>

namespace Morwick::Sim {
namespace {

struct Child {
    // Stays -1 when the pipe or the fork failed, which is how RunBatch notices.
    pid_t pid = -1;
    int pipe = -1;
    uint64_t seed = 0;
    std::string out;
};

Child Spawn(uint64_t seed, const PlayOne& play) {
    int fds[2];
    if (::pipe(fds) != 0) return {};
    std::fflush(nullptr);  // Nothing buffered twice.
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        std::string line = play(seed);
        line += '\n';
        size_t written = 0;
        // A pipe may take only part of a long line, so writing goes on from where it stopped.
        while (written < line.size()) {
            const ssize_t n = ::write(fds[1], line.data() + written, line.size() - written);
            if (n <= 0 && errno != EINTR) break;
            if (n > 0) written += static_cast<size_t>(n);
        }
        ::close(fds[1]);
        // _exit flushes no stdio buffers, so anything play printed has to go out here.
        std::fflush(nullptr);
        ::_exit(0);
    }
    ::close(fds[1]);
    if (pid < 0) {
        ::close(fds[0]);
        return {};
    }
    // The parent has closed its write end, so reading reports the end once the child closes its
    // own or dies.
    return {pid, fds[0], seed, {}};
}

std::string Reap(Child& child, const CrashLine& crash, int& failures) {
    ::close(child.pipe);
    int status = 0;
    while (::waitpid(child.pid, &status, 0) < 0 && errno == EINTR) {
    }
    const auto newline = child.out.find('\n');
    // A line counts only with its newline and a zero exit status; text cut short by a crash is
    // dropped.
    if (newline != std::string::npos && WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return child.out.substr(0, newline);
    ++failures;
    if (WIFSIGNALED(status)) return crash(child.seed, fmt::format("crashed: {}", ::strsignal(WTERMSIG(status))));
    return crash(child.seed,
                 fmt::format("exited with status {} and no result", WIFEXITED(status) ? WEXITSTATUS(status) : -1));
}

}  // namespace

int RunBatch(std::span<const uint64_t> seeds, int jobs, const PlayOne& play, const CrashLine& crash,
             const std::function<void(uint64_t, const std::string&)>& done) {
    // With zero jobs no child would ever start and the loop below would not end.
    jobs = std::max(1, jobs);
    std::vector<Child> running;
    std::map<size_t, std::string> finished;  // By the seed's place, waiting for those before it.
    // Entries go once a child is reaped, because the system may give its pid to a later one.
    std::map<pid_t, size_t> place;
    size_t next = 0, flushed = 0;
    int failures = 0;
    while (flushed < seeds.size()) {
        while (running.size() < static_cast<size_t>(jobs) && next < seeds.size()) {
            Child child = Spawn(seeds[next], play);
            if (child.pid < 0) {
                ++failures;
                finished[next] = crash(seeds[next], "could not start a process");
            } else {
                place[child.pid] = next;
                running.push_back(std::move(child));
            }
            ++next;
        }
        if (!running.empty()) {
            std::vector<pollfd> fds;
            for (const auto& c : running) fds.push_back({c.pipe, POLLIN, 0});
            if (::poll(fds.data(), fds.size(), -1) < 0 && errno != EINTR) break;
            // Goes backwards so that erasing an entry leaves the indices still to visit matching
            // between fds and running.
            for (size_t i = fds.size(); i-- > 0;) {
                if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
                char buffer[4096];
                const ssize_t n = ::read(running[i].pipe, buffer, sizeof buffer);
                if (n > 0) {
                    // One read takes at most 4096 bytes; a longer line builds up over several
                    // rounds.
                    running[i].out.append(buffer, static_cast<size_t>(n));
                    continue;
                }
                if (n < 0 && errno == EINTR) continue;
                finished[place[running[i].pid]] = Reap(running[i], crash, failures);
                place.erase(running[i].pid);
                running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
        // If the second seed finishes first, its line waits under 1; when 0 arrives, both go out
        // in this loop.
        while (finished.count(flushed)) {
            done(seeds[flushed], finished[flushed]);
            finished.erase(flushed);
            ++flushed;
        }
    }
    return failures;
}

}  // namespace Morwick::Sim
