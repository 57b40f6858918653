-- The local portal's tables. Times are milliseconds since the epoch.

CREATE TABLE IF NOT EXISTS accounts (
    id INTEGER PRIMARY KEY,
    nickname TEXT NOT NULL UNIQUE COLLATE NOCASE,
    password_hash TEXT NOT NULL,
    country TEXT NOT NULL,
    avatar TEXT NOT NULL,  -- the start of its pictures' names
    -- How the nickname looks, as written and in small letters: no new account may look like an old one.
    skeleton TEXT,
    folded_skeleton TEXT
);
CREATE INDEX IF NOT EXISTS accounts_by_skeleton ON accounts (skeleton);
CREATE INDEX IF NOT EXISTS accounts_by_folded_skeleton ON accounts (folded_skeleton);

-- Session ids and login hashes are kept as digests, so that the file gives nobody a way in.
CREATE TABLE IF NOT EXISTS sessions (
    digest TEXT PRIMARY KEY,
    account INTEGER NOT NULL REFERENCES accounts
);
CREATE TABLE IF NOT EXISTS login_hashes (
    digest TEXT PRIMARY KEY,
    account INTEGER NOT NULL REFERENCES accounts,
    expires INTEGER NOT NULL
);

-- What a client must sign a score or a medal with.
CREATE TABLE IF NOT EXISTS submit_keys (
    subject TEXT PRIMARY KEY,
    key TEXT NOT NULL
);

CREATE TABLE IF NOT EXISTS scores (
    board TEXT NOT NULL,
    account INTEGER NOT NULL REFERENCES accounts,
    score REAL NOT NULL,
    data TEXT,
    time INTEGER NOT NULL,
    PRIMARY KEY (board, account)
);
CREATE TABLE IF NOT EXISTS challenges (
    id TEXT PRIMARY KEY,
    board TEXT NOT NULL,
    challenger INTEGER NOT NULL REFERENCES accounts,
    score_to_beat REAL NOT NULL,
    opponent INTEGER NOT NULL REFERENCES accounts,
    winner INTEGER REFERENCES accounts
);
CREATE TABLE IF NOT EXISTS medals (
    account INTEGER NOT NULL REFERENCES accounts,
    medal TEXT NOT NULL,
    PRIMARY KEY (account, medal)
);

CREATE TABLE IF NOT EXISTS pictures (
    name TEXT PRIMARY KEY,
    png BLOB NOT NULL
);
CREATE TABLE IF NOT EXISTS shared_items (
    id TEXT PRIMARY KEY,
    kind TEXT NOT NULL,
    owner INTEGER REFERENCES accounts,
    title TEXT NOT NULL,
    data TEXT NOT NULL,
    picture TEXT REFERENCES pictures
);
CREATE TABLE IF NOT EXISTS ratings (
    level TEXT NOT NULL REFERENCES shared_items,
    account INTEGER NOT NULL REFERENCES accounts,
    rate REAL NOT NULL,
    PRIMARY KEY (level, account)
);
CREATE TABLE IF NOT EXISTS messages (
    address TEXT NOT NULL,
    sender_name TEXT NOT NULL,
    sender_email TEXT NOT NULL,
    recipients TEXT NOT NULL,
    text TEXT NOT NULL
);

-- This always writes, so a folder that cannot be written to is noticed at the start.
PRAGMA user_version = 2;
