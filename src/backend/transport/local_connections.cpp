/*
 * Answers requests inside the process through a RequestHandler, either on the caller's thread or
 * on one worker thread, and returns each answer as a future. Both ways end in the same Fulfil: the
 * threaded connection queues a job, and its worker passes it to a DirectConnection of its own. The
 * queue is first in, first out, so requests are handled one at a time in the order they were
 * queued.
 */
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "backend/transport/connection.h"

namespace lf::backend {
namespace {

class DirectConnection final : public Connection {
public:
    explicit DirectConnection(HandlerOptions options) : _options(std::move(options)) {}

    std::future<std::string> Send(std::string request) override {
        std::promise<std::string> answer;
        Fulfil(request, answer);
        return answer.get_future();
    }

    // The database opens on first use: that is on the right thread, and a failure has somebody to go to.
    void Fulfil(const std::string& request, std::promise<std::string>& answer) {
        try {
            // If the construction throws, the optional stays empty, so the next request tries to
            // open the database again.
            if (!_handler) _handler.emplace(_options);
            answer.set_value(_handler->Handle(request).Body);
        } catch (const std::exception&) {
            answer.set_exception(std::current_exception());
        }
    }

private:
    HandlerOptions _options;
    std::optional<RequestHandler> _handler;
};

class ThreadConnection final : public Connection {
public:
    explicit ThreadConnection(HandlerOptions options)
        : _thread([this, options = std::move(options)](const std::stop_token& stop) { Serve(options, stop); }) {}

    std::future<std::string> Send(std::string request) override {
        const std::scoped_lock lock(_mutex);
        _jobs.push_back({std::move(request), {}});
        _wake.notify_one();
        // The lock is still held here, so the worker cannot take the job away before its future
        // has been fetched.
        return _jobs.back().Answer.get_future();
    }

private:
    struct Job {
        std::string Request;
        std::promise<std::string> Answer;
    };

    void Serve(const HandlerOptions& options, const std::stop_token& stop) {
        // Lives on the worker's stack, so the handler is both made and destroyed on this thread.
        DirectConnection handler(options);
        while (std::optional<Job> job = NextJob(stop)) handler.Fulfil(job->Request, job->Answer);
    }

    std::optional<Job> NextJob(const std::stop_token& stop) {
        std::unique_lock lock(_mutex);
        // The wait yields the predicate's result, so it is false only when a stop is requested and
        // the queue is empty. Jobs already queued are still answered: with three waiting at the
        // stop, three more rounds run before the loop ends.
        if (!_wake.wait(lock, stop, [this] { return !_jobs.empty(); })) return std::nullopt;
        Job job = std::move(_jobs.front());
        _jobs.pop_front();
        return job;
    }

    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::deque<Job> _jobs;
    std::jthread _thread;  // Last, so that it ends before what it uses.
};

}  // namespace

std::unique_ptr<Connection> ConnectOnThread(HandlerOptions options) {
    return std::make_unique<ThreadConnection>(std::move(options));
}

std::unique_ptr<Connection> ConnectDirectly(HandlerOptions options) {
    return std::make_unique<DirectConnection>(std::move(options));
}

}  // namespace lf::backend
