"""Links what a side module asks of itself within it, so that the page's linker has less to do.

The linker imports every weak function that a side module defines (the inline functions and templates of C++),
so that the page's dynamic linker could bind it to another module's copy. That linker answers each of those
imports with a JavaScript stub, and every call to one then goes out to JavaScript and back. Every copy of an
inline function is the same function, so each call to such an import is pointed at the module's own
definition, and the import dropped.

The module also asks the page's linker for the address of each symbol whose address it takes, by way of the
linker's table of addresses, again so that another module's copy could stand in; the linker makes a global for
each and finds the symbol among the module's own exports. For the symbols that no other module defines, the
address is worked out within the module from its own bases instead. The module exports every symbol it has, and
the page's linker goes through each of them as it loads it; only those that anything asks for are kept.
"""

from collections import namedtuple

# Instructions whose immediates are one LEB128 number, by opcode.
ONE_NUMBER = {0x07, 0x08, 0x09, 0x0C, 0x0D, 0x18, 0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x3F, 0x40, 0x41, 0x42}
CALLS = {0x10, 0x12, 0xD2}  # call, return_call, ref.func: each names a function
GLOBAL_GET, GLOBAL_SET = 0x23, 0x24
GLOBAL_ACCESS = {GLOBAL_GET, GLOBAL_SET}
I32_CONST, I32_ADD = 0x41, 0x6A
BLOCKS = {0x02, 0x03, 0x04, 0x06}  # block, loop, if, try: each has a block type
BARE = {0x00, 0x01, 0x05, 0x0B, 0x0F, 0x19, 0x1A, 0x1B, 0xD1} | set(range(0x45, 0xC5))
# The 0xFC instructions, by their second number: how many more numbers follow.
MISC_NUMBERS = {8: 2, 9: 1, 10: 2, 11: 1, 12: 2, 13: 1, 14: 2, 15: 1, 16: 1, 17: 1}
FUNCTION, GLOBAL = 0, 3
DYLINK_MEMORY = 1  # the dynamic linking section's part that holds the sizes of the module's memory and table


class Reader:
    def __init__(self, data, at=0):
        self.data, self.at = data, at

    def byte(self):
        self.at += 1
        return self.data[self.at - 1]

    def number(self, signed=False):
        value = shift = 0
        while True:
            byte = self.byte()
            value |= (byte & 0x7F) << shift
            shift += 7
            if byte < 0x80:
                return value - (1 << shift) if signed and byte & 0x40 else value

    def name(self):
        length = self.number()
        self.at += length
        return self.data[self.at - length : self.at]

    def limits(self):
        flags = self.byte()
        self.number()
        if flags & 1:
            self.number()


def number(value):
    out = bytearray()
    while True:
        byte, value = value & 0x7F, value >> 7
        out.append(byte | (0x80 if value else 0))
        if not value:
            return bytes(out)


def signed(value):
    out = bytearray()
    while True:
        byte, value = value & 0x7F, value >> 7
        done = value == (-1 if byte & 0x40 else 0)
        out.append(byte | (0 if done else 0x80))
        if done:
            return bytes(out)


def rewrite_instructions(reader, renumber, end=None, global_access=None):
    """Copies instructions up to the byte at `end`, or else through the first `end` instruction, each function
    index renumbered and each `global.get` and `global.set` written anew by `global_access`."""
    out = bytearray()
    while end is None or reader.at < end:
        start = reader.at
        op = reader.byte()
        if op == 0x0B and end is None:
            out.append(op)
            return bytes(out)
        if op in CALLS:
            out.append(op)
            out += number(renumber(reader.number()))
            continue
        if op in GLOBAL_ACCESS and global_access:
            out += global_access(op, reader.number())
            continue
        if op in BLOCKS:
            if reader.data[reader.at] in (0x40, 0x7F, 0x7E, 0x7D, 0x7C, 0x7B, 0x70, 0x6F):
                reader.at += 1
            else:
                reader.number()  # a type index, which is never negative
        elif op in ONE_NUMBER:
            reader.number()
        elif op in (0x11, 0x13) or 0x28 <= op <= 0x3E:  # two indices, or a memory argument
            reader.number()
            reader.number()
        elif op == 0x0E:
            for _ in range(reader.number() + 1):
                reader.number()
        elif op == 0x1C:
            reader.at += reader.number()
        elif op == 0x43:
            reader.at += 4
        elif op == 0x44:
            reader.at += 8
        elif op == 0xD0:
            reader.at += 1
        elif op == 0xFC:
            for _ in range(MISC_NUMBERS.get(reader.number(), 0)):
                reader.number()
        elif op not in BARE:
            raise ValueError(f"instruction 0x{op:02x} at byte {start} is not known")
        out += reader.data[start : reader.at]
    return bytes(out)


def sections(code):
    reader = Reader(code, 8)
    while reader.at < len(code):
        kind = reader.byte()
        size = reader.number()
        yield kind, reader.at, reader.at + size
        reader.at += size


Import = namedtuple("Import", "entry module field kind type")


def imports_of(code, start):
    """Each import: its bytes, the names of its module and of itself, its kind, and for a function its type."""
    reader = Reader(code, start)
    imports = []
    for _ in range(reader.number()):
        begin = reader.at
        module = reader.name()
        field = reader.name()
        kind = reader.byte()
        typed = None
        if kind == FUNCTION:
            typed = reader.number()
        elif kind == 1:
            reader.byte()
            reader.limits()
        elif kind == 2:
            reader.limits()
        elif kind == 3:
            reader.at += 2
        elif kind == 4:
            reader.byte()
            reader.number()
        imports.append(Import(code[begin : reader.at], module, field, kind, typed))
    return imports


def link_within(code, entry_points, defined_here_only):
    """The module with its own weak functions called directly, the addresses of the symbols that
    `defined_here_only` names worked out within it, and only the exports that the page's linker needs: its entry
    points, the linker's own (their names start with "__"), and what the module still asks of the linker's table
    of addresses."""
    where = {kind: (start, end) for kind, start, end in sections(code) if kind}
    imports = imports_of(code, where[2][0])
    imported = [(entry.field, entry.type) for entry in imports if entry.kind == FUNCTION]
    imported_globals = [entry for entry in imports if entry.kind == GLOBAL]

    reader = Reader(code, where[3][0])
    types = [reader.number() for _ in range(reader.number())]
    defined, data = {}, {}
    reader = Reader(code, where[7][0])
    for _ in range(reader.number()):
        field = reader.name()
        kind = reader.byte()
        index = reader.number()
        if kind == FUNCTION and index >= len(imported):
            defined[field] = index
        elif kind == GLOBAL:
            data[field] = index
    own = {
        index: defined[field]
        for index, (field, typed) in enumerate(imported)
        if field in defined and types[defined[field] - len(imported)] == typed
    }

    shifted = renumbering(len(imported), own)

    def renumber(index):
        return shifted(own.get(index, index))

    table = elements_at_table_base(code, where, imported_globals)
    addresses = addresses_within(code, where, imported_globals, defined, data, table, defined_here_only)
    renumber_global = renumbering(len(imported_globals), addresses)

    def global_access(op, index):
        if index not in addresses:
            return bytes([op]) + number(renumber_global(index))
        if op != GLOBAL_GET:
            raise ValueError(f"global {index} holds an address and is set")
        base, offset = addresses[index]
        base_of_it = bytes([GLOBAL_GET]) + number(renumber_global(base))
        return base_of_it + bytes([I32_CONST]) + signed(offset) + bytes([I32_ADD])

    kept_imports = []
    functions = global_index = 0
    for entry in imports:
        if entry.kind == FUNCTION:
            kept = functions not in own
            functions += 1
        elif entry.kind == GLOBAL:
            kept = global_index not in addresses
            global_index += 1
        else:
            kept = True
        if kept:
            kept_imports.append(entry)
    wanted = {entry.field for entry in kept_imports} | {name.encode() for name in entry_points}

    def exported(field):
        return field in wanted or field.startswith(b"__")

    def rewrite(kind, start, end):
        reader = Reader(code, start)
        if kind == 2:
            return number(len(kept_imports)) + b"".join(entry.entry for entry in kept_imports)
        if kind == 7:
            exports = []
            for _ in range(reader.number()):
                begin = reader.at
                field = reader.name()
                kind_of = reader.byte()
                head = code[begin : reader.at]
                index = reader.number()
                if exported(field):
                    renumbered = {FUNCTION: renumber, GLOBAL: renumber_global}.get(kind_of, int)
                    exports.append(head + number(renumbered(index)))
            return number(len(exports)) + b"".join(exports)
        if kind == 8:
            return number(renumber(reader.number()))
        if kind == 9:
            return rewrite_elements(reader, renumber, global_access, table)
        if kind == 6:
            return rewrite_globals(reader, renumber, global_access)
        if kind == 11:
            return rewrite_data(reader, renumber, global_access)
        if kind == 10:

            def body():
                size = reader.number()
                body_end = reader.at + size
                body_start = reader.at
                for _ in range(reader.number()):
                    reader.number()
                    reader.byte()
                rewritten = code[body_start : reader.at] + rewrite_instructions(
                    reader, renumber, body_end, global_access
                )
                return number(len(rewritten)) + rewritten

            return rewrite_vector(reader, body)
        return code[start:end]

    def rewrite_custom(start, end):
        reader = Reader(code, start)
        name = reader.name()
        if name == b"dylink.0":
            return code[start : reader.at] + rewrite_dylink(reader, end, len(table.functions))
        if name != b"name":
            return code[start:end]
        return code[start : reader.at] + rewrite_names(reader, end, own, renumber, addresses, renumber_global)

    out = bytearray(code[:8])
    for kind, start, end in sections(code):
        body = rewrite(kind, start, end) if kind else rewrite_custom(start, end)
        out.append(kind)
        out += number(len(body)) + body
    return bytes(out)


def renumbering(imports, dropped):
    """Each index's new one, of a kind of which the first `imports` are imported and those in `dropped` go."""
    dropped_before = []
    count = 0
    for index in range(imports):
        dropped_before.append(count)
        count += index in dropped
    return lambda index: index - (dropped_before[index] if index < imports else count)


class Table:
    """The functions of the module's own part of the table, which starts at the base the page's linker gives it."""

    def __init__(self, segment, functions):
        self.segment, self.functions = segment, functions
        self.positions = {}
        for position, function in enumerate(functions):
            self.positions.setdefault(function, position)

    def position(self, function):
        if function not in self.positions:
            self.positions[function] = len(self.functions)
            self.functions.append(function)
        return self.positions[function]


def elements_at_table_base(code, where, imported_globals):
    """The module's segment of functions placed at the table's base: where it is, and its functions."""
    table_base = base_global(imported_globals, b"__table_base")
    offset = bytes([GLOBAL_GET]) + number(table_base) + b"\x0b"
    if 9 in where:
        reader = Reader(code, where[9][0])
        for segment in range(reader.number()):
            flags = reader.number()
            if flags == 0 and code[reader.at : reader.at + len(offset)] == offset:
                reader.at += len(offset)
                return Table(segment, [reader.number() for _ in range(reader.number())])
            skip_element_segment(reader, flags)
    return Table(None, [])


def skip_element_segment(reader, flags):
    if flags & 2 and not flags & 1:
        reader.number()
    if not flags & 1:
        rewrite_instructions(reader, int)
    if flags & 3:
        reader.byte()
    for _ in range(reader.number()):
        if flags & 4:
            rewrite_instructions(reader, int)
        else:
            reader.number()


def base_global(imported_globals, name):
    return next(index for index, entry in enumerate(imported_globals) if entry.module == b"env" and entry.field == name)


def addresses_within(code, where, imported_globals, defined, data, table, defined_here_only):
    """For each import from the linker's table of addresses that the module can answer itself: the base it is
    counted from, and where it lies past that base. Data lies past the module's memory base; a function has a
    place in the module's part of the table, which it is given if it has none yet."""
    offsets = {}
    reader = Reader(code, where[6][0]) if 6 in where else None
    for index in range(reader.number() if reader else 0):
        reader.at += 2  # its type, and whether it changes
        start = reader.at
        if reader.byte() == I32_CONST:
            value = reader.number(signed=True)
            if reader.byte() == 0x0B:
                offsets[len(imported_globals) + index] = value
                continue
        reader.at = start
        rewrite_instructions(reader, int)
    memory_base = base_global(imported_globals, b"__memory_base")
    table_base = base_global(imported_globals, b"__table_base")
    addresses = {}
    for index, entry in enumerate(imported_globals):
        if not defined_here_only(entry.field):
            continue
        if entry.module == b"GOT.mem" and data.get(entry.field) in offsets:
            addresses[index] = (memory_base, offsets[data[entry.field]])
        elif entry.module == b"GOT.func" and entry.field in defined and table.segment is not None:
            addresses[index] = (table_base, table.position(defined[entry.field]))
    return addresses


def rewrite_vector(reader, item):
    """A vector: its length, then each item as `item` reads and rewrites it."""
    return number(count := reader.number()) + b"".join(item() for _ in range(count))


def rewrite_elements(reader, renumber, global_access, table):
    """The segments of the table, the module's own part with the functions it was given added at its end."""
    index = -1

    def segment():
        nonlocal index
        index += 1
        begin = reader.at
        flags = reader.number()
        if flags & 2 and not flags & 1:
            reader.number()  # the table
        out = bytearray(reader.data[begin : reader.at])
        if not flags & 1:
            out += rewrite_instructions(reader, renumber, None, global_access)
        if flags & 3:
            out.append(reader.byte())  # the kind of element, or its type
        if flags & 4:
            return bytes(out) + rewrite_vector(reader, lambda: rewrite_instructions(reader, renumber))
        if index == table.segment:
            for _ in range(reader.number()):
                reader.number()
            return bytes(out) + number(len(table.functions)) + b"".join(number(renumber(f)) for f in table.functions)
        return bytes(out) + rewrite_vector(reader, lambda: number(renumber(reader.number())))

    return rewrite_vector(reader, segment)


def rewrite_globals(reader, renumber, global_access):
    def initialised():
        kind = reader.data[reader.at : reader.at + 2]  # its type, and whether it changes
        reader.at += 2
        return kind + rewrite_instructions(reader, renumber, None, global_access)

    return rewrite_vector(reader, initialised)


def rewrite_data(reader, renumber, global_access):
    """The data segments, each active one's offset written anew."""

    def segment():
        begin = reader.at
        flags = reader.number()
        if flags == 2:
            reader.number()  # the memory
        out = bytearray(reader.data[begin : reader.at])
        if flags != 1:
            out += rewrite_instructions(reader, renumber, None, global_access)
        size = reader.number()
        reader.at += size
        return bytes(out) + number(size) + reader.data[reader.at - size : reader.at]

    return rewrite_vector(reader, segment)


def rewrite_dylink(reader, end, table_size):
    """The dynamic linking section, the module's part of the table as large as its own segment now is."""
    out = bytearray()
    while reader.at < end:
        kind = reader.byte()
        size = reader.number()
        subsection_end = reader.at + size
        if kind != DYLINK_MEMORY:
            out += bytes([kind]) + number(size) + reader.data[reader.at : subsection_end]
            reader.at = subsection_end
            continue
        memory_size, memory_align, old_table_size, table_align = (reader.number() for _ in range(4))
        body = b"".join(map(number, (memory_size, memory_align, max(old_table_size, table_size), table_align)))
        out += bytes([kind]) + number(len(body)) + body
    return bytes(out)


def rewrite_names(reader, end, dropped, renumber, dropped_globals, renumber_global):
    """The names of functions, of their locals and of globals, kept with what they name; a profiling build has
    them."""
    out = bytearray()
    while reader.at < end:
        kind = reader.byte()
        size = reader.number()
        subsection_end = reader.at + size
        if kind not in (1, 2, 7):
            out += bytes([kind]) + number(size) + reader.data[reader.at : subsection_end]
            reader.at = subsection_end
            continue
        gone, renumbered = (dropped_globals, renumber_global) if kind == 7 else (dropped, renumber)
        entries = []
        for _ in range(reader.number()):
            index = reader.number()
            begin = reader.at
            if kind == 2:
                for _ in range(reader.number()):
                    reader.number()
                    reader.name()
            else:
                reader.name()
            if index not in gone:
                entries.append(number(renumbered(index)) + reader.data[begin : reader.at])
        body = number(len(entries)) + b"".join(entries)
        out += bytes([kind]) + number(len(body)) + body
    return bytes(out)
