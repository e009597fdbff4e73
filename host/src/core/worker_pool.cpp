/*
 * Runs submitted tasks on a fixed set of threads that take them in order from one mutex-guarded
 * queue; destruction lets the queue drain before the threads are joined.
 */
#include "velmora/host/worker_pool.hpp"

#include <pthread.h>

#include <algorithm>

namespace velmora::host {

WorkerPool::WorkerPool(unsigned threads) {
  for (unsigned i = 0; i < std::max(1u, threads); ++i) {
    threads_.emplace_back([this] { loop(); });
    pthread_setname_np(threads_.back().native_handle(), "velmora-worker");
  }
}

WorkerPool::~WorkerPool() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  ready_.notify_all();
  for (auto& t : threads_) t.join();
}

void WorkerPool::submit(std::function<void()> task) {
  {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
  }
  ready_.notify_one();
}

void WorkerPool::loop() {
  for (;;) {
    std::function<void()> task;
    {
      std::unique_lock lock(mutex_);
      ready_.wait(lock, [&] { return stopping_ || !tasks_.empty(); });
      // An empty queue here means stopping, so tasks queued before shutdown still run.
      if (tasks_.empty()) return;
      task = std::move(tasks_.front());
      tasks_.pop_front();
    }
    // Runs unlocked, so other workers keep going. A task must not throw: nothing here catches it.
    task();
  }
}

}  // namespace velmora::host
