// Work handed on in batches to a thread of the pipeline's own, which consumes
// each batch in order while the caller fills the next one: the work that only
// follows a stream (writing it, summing it, converting what was parsed) done
// beside the work that makes the stream.
#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include "base/usable_cores.h"

namespace qinglan {

template <class Batch>
class BatchPipeline {
public:
    // `consume` is called on the pipeline's thread with each batch handed on,
    // in order; what it throws stops the pipeline (no batch is consumed any
    // more) and is thrown by drain(). A batch comes back to be filled as the
    // consumer or, once it has failed, the filler left it.
    // On a single processor, or when no thread can be started, the caller
    // consumes each batch as it hands it on.
    BatchPipeline(Batch first, Batch second, std::function<void(Batch&)> consume)
        : consume_(std::move(consume)), filling_(std::move(first)), inFlight_(std::move(second)) {
        if (usableCores() < 2) return;
        try {
            thread_ = std::thread([this] { consumeBatches(); });
        } catch (const std::system_error&) {
        }
    }
    // Waits for the batch in flight; the one being filled is not consumed.
    ~BatchPipeline() {
        if (!thread_.joinable()) return;
        {
            std::unique_lock lock(mutex_);
            done_.wait(lock, [this] { return !pending_; });
            stopping_ = true;
        }
        work_.notify_one();
        thread_.join();
    }
    BatchPipeline(const BatchPipeline&) = delete;
    BatchPipeline& operator=(const BatchPipeline&) = delete;

    Batch& filling() { return filling_; }
    // Hands the batch being filled on, once the one before is consumed; the
    // batch to fill next is that one.
    void submit() {
        if (!thread_.joinable()) return consumeHere();
        {
            std::unique_lock lock(mutex_);
            done_.wait(lock, [this] { return !pending_; });
            std::swap(filling_, inFlight_);
            pending_ = true;
        }
        work_.notify_one();
    }
    // Hands on what was filled and waits until every batch is consumed;
    // throws what the consumer threw, then or before.
    void drain() {
        submit();
        std::unique_lock lock(mutex_);
        done_.wait(lock, [this] { return !pending_; });
        if (failure_) std::rethrow_exception(failure_);
    }

private:
    void consumeHere() {
        if (failure_) return;
        try {
            consume_(filling_);
        } catch (...) {
            failure_ = std::current_exception();
        }
    }
    void consumeBatches() {
        std::unique_lock lock(mutex_);
        for (;;) {
            work_.wait(lock, [this] { return pending_ || stopping_; });
            if (!pending_) return;
            const bool failedBefore = failure_ != nullptr;
            lock.unlock();
            std::exception_ptr failure;
            if (!failedBefore) {
                try {
                    consume_(inFlight_);
                } catch (...) {
                    failure = std::current_exception();
                }
            }
            lock.lock();
            if (failure) failure_ = failure;
            pending_ = false;
            done_.notify_one();
        }
    }

    std::function<void(Batch&)> consume_;
    Batch filling_, inFlight_;
    std::mutex mutex_;
    std::condition_variable work_, done_;
    bool pending_ = false, stopping_ = false;
    std::exception_ptr failure_;
    std::thread thread_;  // last: started once the rest is made; none when none could be
};

}  // namespace qinglan
