#pragma once

class Database;

// One user action's writes: committed by commit(), rolled back if the object goes out of
// scope uncommitted (an exception on the way out included). Transactions nest: an inner
// one is a savepoint inside the outer, and only the outermost commit reaches the file.
class Transaction
{
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

private:
    Database& m_db;
    bool m_done = false;
};
