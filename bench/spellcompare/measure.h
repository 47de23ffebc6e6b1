#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <set>
#include <vector>

// Bytes the C heap hands out at this moment (small blocks and the ones it maps on its own).
std::size_t heapInUse();
// Start addresses of the process's file mappings.
std::set<std::uintptr_t> fileMappings();
// Resident bytes of the file mappings made since `before` was taken: a dictionary file that a
// checker maps instead of reading it into the heap.
std::size_t residentInNewFileMappings(const std::set<std::uintptr_t>& before);

// Per-call latencies in microseconds, sorted.
class Latencies {
public:
    void add(double micros) { micros_.push_back(micros); }
    // Sorts; call once all calls are in.
    void finish() { std::sort(micros_.begin(), micros_.end()); }
    double median() const { return at(0.5); }
    double p90() const { return at(0.9); }
    double max() const { return micros_.empty() ? 0 : micros_.back(); }
    std::size_t size() const { return micros_.size(); }

private:
    double at(double quantile) const {
        return micros_.empty() ? 0 : micros_[std::size_t(quantile * double(micros_.size() - 1))];
    }
    std::vector<double> micros_;
};

// The time fn() takes, in microseconds, and what it returned.
template <typename Fn> double microsOf(Fn&& fn, std::size_t& result) {
    const auto start = std::chrono::steady_clock::now();
    result = fn();
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::micro>(end - start).count();
}
