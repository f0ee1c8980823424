// One piece of work at a time on a thread of its own, so the window keeps painting and taking
// input. The work gets what it needs by value and touches nothing else; its outcome is handed
// back by a message posted to a window with the work's ticket, and taken on the program's
// thread. Nothing of the work is kept once its outcome is taken or it is cancelled.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "platform/types.h"
#include "platform/user.h"

template <class Outcome> class BackgroundWork {
public:
    // Runs on the work's thread; stops soon once `cancel` is set.
    using Work = std::function<Outcome(const std::atomic<bool>& cancel)>;

    BackgroundWork(HWND target, UINT notice) : window(target), message(notice) {}
    ~BackgroundWork() { Cancel(); }
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;

    // Cancels the work under way, then starts this one. Answers its ticket.
    std::uint32_t Start(Work work) {
        Cancel();
        std::uint32_t mine = 0;
        {
            const std::lock_guard<std::mutex> hold(lock);
            mine = ++ticket;
            outcome.reset();
        }
        cancel = std::make_unique<std::atomic<bool>>(false);
        running = true;
        const std::atomic<bool>* stop = cancel.get();
        worker = std::thread([this, work = std::move(work), stop, mine] {
            Outcome found = work(*stop);
            {
                const std::lock_guard<std::mutex> hold(lock);
                if (stop->load() || mine != ticket) {
                    running = false;
                    return;
                }
                outcome = std::move(found);
            }
            running = false;
            PostMessageFromAnyThread(window, message, WPARAM(mine), 0);
        });
        return mine;
    }

    // Stops the work under way at once; its outcome is never announced.
    void Cancel() {
        if (cancel) cancel->store(true);
        Join();
        cancel.reset();
        const std::lock_guard<std::mutex> hold(lock);
        outcome.reset();
    }

    bool Running() const { return running.load(); }

    // The outcome of the work of that ticket, when it is the last one started and has
    // finished; once.
    std::optional<Outcome> Take(std::uint32_t wanted) {
        std::optional<Outcome> taken;
        {
            const std::lock_guard<std::mutex> hold(lock);
            if (wanted != ticket || !outcome) return std::nullopt;
            taken = std::move(outcome);
            outcome.reset();
        }
        // The thread has ended or is about to; it holds nothing more.
        Join();
        return taken;
    }

    // Tests: returns once the work under way has finished.
    void WaitUntilDone() { Join(); }

private:
    void Join() {
        if (worker.joinable()) worker.join();
    }

    HWND window;
    UINT message;
    std::thread worker;
    std::unique_ptr<std::atomic<bool>> cancel;
    std::atomic<bool> running{false};
    std::mutex lock;
    std::uint32_t ticket = 0;
    std::optional<Outcome> outcome;  // under the lock
};
