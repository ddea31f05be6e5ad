#include "shapes/shapeWorkers.h"

#include "shapes/sdvShape.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <thread>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

void relax()
{
#if defined(__SSE2__)
    _mm_pause();
#else
    std::this_thread::yield();
#endif
}

// A few threads that wait for jobs: item i of a job is taken by whichever
// thread is free next, the caller's among them. A build moves the world
// many times in a row, so a thread done with a job stays awake a little
// while for the next one before it sleeps.
class Workers {
public:
    static Workers& shared()
    {
        static Workers workers;
        return workers;
    }

    std::size_t threads() const { return threads_.size(); }

    // Runs work(0) to work(count - 1) with up to helpers of the threads.
    void run(std::size_t count, std::size_t helpers, const std::function<void(std::size_t)>& work)
    {
        const std::lock_guard<std::mutex> one(running_); // one job at a time
        Job job(work, count, helpers);
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            job_ = &job;
            generation_.fetch_add(1, std::memory_order_release);
        }
        wake_.notify_all();
        job.take();
        {
            // No helper takes the job up from here on; those that have are
            // finishing their last items.
            const std::lock_guard<std::mutex> lock(mutex_);
            job_ = nullptr;
        }
        for (int spins = 0; job.inside.load(std::memory_order_acquire) != 0; ++spins)
            spins < 4096 ? relax() : std::this_thread::yield();
        if (job.failure)
            std::rethrow_exception(job.failure);
    }

    ~Workers()
    {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (std::thread& t : threads_)
            t.join();
    }

private:
    struct Job {
        Job(const std::function<void(std::size_t)>& w, std::size_t n, std::size_t helpers)
            : work(w), count(n), tickets(helpers)
        {
        }
        void take()
        {
            for (std::size_t i = next++; i < count; i = next++) {
                try {
                    work(i);
                } catch (...) {
                    const std::lock_guard<std::mutex> lock(failing);
                    if (!failure)
                        failure = std::current_exception();
                    next = count; // the items not yet taken are left
                }
            }
        }
        const std::function<void(std::size_t)>& work;
        const std::size_t count;
        std::atomic<std::size_t> next{0};
        std::size_t tickets;           // under the workers' mutex
        std::atomic<int> inside{0};    // helpers that took it up and are not done
        std::mutex failing;
        std::exception_ptr failure;
    };

    static constexpr std::chrono::microseconds kAwake{150};

    Workers()
    {
        const unsigned cores = std::thread::hardware_concurrency();
        const unsigned helpers = std::min(cores > 1 ? cores - 1 : 0u, 7u);
        for (unsigned i = 0; i < helpers; ++i)
            threads_.emplace_back([this] { serve(); });
    }

    void serve()
    {
        std::uint64_t seen = 0;
        for (;;) {
            Job* job = nullptr;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                if (!awaitJob(lock, seen))
                    return;
                seen = generation_.load(std::memory_order_relaxed);
                if (!job_ || job_->tickets == 0)
                    continue;
                job = job_;
                --job->tickets;
                job->inside.fetch_add(1, std::memory_order_relaxed);
            }
            job->take();
            job->inside.fetch_sub(1, std::memory_order_release);
        }
    }

    // Waits until a job newer than seen comes; false when the workers stop.
    // Awake for a while, asleep after it.
    bool awaitJob(std::unique_lock<std::mutex>& lock, std::uint64_t seen)
    {
        const auto changed = [&] {
            return stopping_.load(std::memory_order_acquire) || generation_.load(std::memory_order_acquire) != seen;
        };
        lock.unlock();
        const auto until = std::chrono::steady_clock::now() + kAwake;
        while (!changed() && std::chrono::steady_clock::now() < until)
            for (int i = 0; i < 64; ++i)
                relax();
        lock.lock();
        wake_.wait(lock, changed);
        return !stopping_;
    }

    std::vector<std::thread> threads_;
    std::mutex running_, mutex_;
    std::condition_variable wake_;
    std::atomic<std::uint64_t> generation_{0};
    Job* job_ = nullptr; // under mutex_
    std::atomic<bool> stopping_{false};
};

// Below this many points per thread a helper costs more than it saves.
constexpr std::size_t kPointsPerHelper = 512;

} // namespace

void forEachAtOnce(std::size_t count, std::size_t points, const std::function<void(std::size_t)>& work,
                   std::size_t minPoints)
{
    const std::size_t helpers = std::min({Workers::shared().threads(), points / kPointsPerHelper,
                                          count - std::min<std::size_t>(count, 1)});
    if (points < minPoints || helpers == 0) {
        for (std::size_t i = 0; i < count; ++i)
            work(i);
        return;
    }
    Workers::shared().run(count, helpers, work);
}

void forEachShapeAtOnce(const std::vector<sdvShape*>& shapes, const std::function<void(sdvShape&)>& work,
                        std::size_t minPoints)
{
    std::size_t points = 0;
    for (const sdvShape* s : shapes)
        points += s->currentVertices.size() + s->fileVertices.size() + s->workingBase.size();
    forEachAtOnce(
        shapes.size(), points, [&](std::size_t i) { work(*shapes[i]); }, minPoints);
}
