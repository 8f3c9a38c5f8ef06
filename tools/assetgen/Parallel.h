#pragma once

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace assetgen {

// Runs job(i, worker) for i in [0, count) on `workers` threads. Jobs must write disjoint outputs;
// each output then depends only on its index, which keeps the generated files identical from
// run to run whatever the scheduling.
inline void parallelFor(size_t count, unsigned workers,
                        const std::function<void(size_t, unsigned)>& job) {
  workers = std::max(1u, std::min<unsigned>(workers, static_cast<unsigned>(count)));
  std::atomic<size_t> next{0};
  std::vector<std::thread> threads;
  for (unsigned w = 0; w < workers; ++w) {
    threads.emplace_back([&, w] {
      for (size_t i = next++; i < count; i = next++)
        job(i, w);
    });
  }
  for (std::thread& t : threads)
    t.join();
}

}  // namespace assetgen
