// Accident records for the sequence tests: initialised records that release
// themselves, and lenders that own arrays of them.
#ifndef VT_TEST_RECORDS_H
#define VT_TEST_RECORDS_H

#include <cstring>
#include <string>
#include <vector>

#include "Accident.h"

/* Initialised records with a route "r<i>" and stop number i (unless `tag`
 * gives a different prefix), released on destruction. */
class Records {
public:
    explicit Records(std::size_t n, const char *tag = "r") : records_(n)
    {
        for (std::size_t i = 0; i < n; ++i) {
            Accident_initialize(&records_[i]);
            set(i, tag, (int)i);
        }
    }
    ~Records()
    {
        for (auto &r : records_) Accident_finalize(&r);
    }
    Records(const Records &) = delete;
    Records &operator=(const Records &) = delete;

    void set(std::size_t i, const char *tag, int stop)
    {
        std::string route = tag + std::to_string(stop);
        std::strcpy(records_[i].route, route.c_str());
        records_[i].stopNumber = stop;
    }
    Accident *data() { return records_.data(); }
    Accident &operator[](std::size_t i) { return records_[i]; }
    std::size_t size() const { return records_.size(); }

    /* An array of pointers to the records, in reverse order, so that a
     * pointer-array loan is told apart from the array of records. */
    std::vector<Accident *> reversed_pointers()
    {
        std::vector<Accident *> p;
        for (auto it = records_.rbegin(); it != records_.rend(); ++it) p.push_back(&*it);
        return p;
    }

private:
    std::vector<Accident> records_;
};

inline std::string route_of(const Accident &a) { return a.route ? a.route : "<null>"; }

#endif
