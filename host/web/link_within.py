"""Links what a side module asks of itself within it, so that the page's linker has less to do.

The linker imports every weak function that a side module defines (the inline functions and templates of C++),
so that the page's dynamic linker could bind it to another module's copy. That linker answers each of those
imports with a JavaScript stub, and every call to one then goes out to JavaScript and back. Every copy of an
inline function is the same function, so each call to such an import is pointed at the module's own
definition, and the import dropped. The module also exports every symbol it has, and the page's linker goes
through each of them as it loads it; only those that anything asks for are kept.
"""

# Instructions whose immediates are one LEB128 number, by opcode.
ONE_NUMBER = {0x07, 0x08, 0x09, 0x0C, 0x0D, 0x18, 0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x3F, 0x40, 0x41, 0x42}
CALLS = {0x10, 0x12, 0xD2}  # call, return_call, ref.func: each names a function
BLOCKS = {0x02, 0x03, 0x04, 0x06}  # block, loop, if, try: each has a block type
BARE = {0x00, 0x01, 0x05, 0x0B, 0x0F, 0x19, 0x1A, 0x1B, 0xD1} | set(range(0x45, 0xC5))
# The 0xFC instructions, by their second number: how many more numbers follow.
MISC_NUMBERS = {8: 2, 9: 1, 10: 2, 11: 1, 12: 2, 13: 1, 14: 2, 15: 1, 16: 1, 17: 1}
FUNCTION = 0


class Reader:
    def __init__(self, data, at=0):
        self.data, self.at = data, at

    def byte(self):
        self.at += 1
        return self.data[self.at - 1]

    def number(self):
        value = shift = 0
        while True:
            byte = self.byte()
            value |= (byte & 0x7F) << shift
            shift += 7
            if byte < 0x80:
                return value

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


def rewrite_instructions(reader, renumber, end=None):
    """Copies instructions up to the byte at `end`, or else through the first `end` instruction, each function
    index renumbered."""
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


def imports_of(code, start):
    """Each import: its bytes, its name, and for a function its type."""
    reader = Reader(code, start)
    imports = []
    for _ in range(reader.number()):
        begin = reader.at
        reader.name()
        field = reader.name()
        kind = reader.byte()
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
        imports.append((code[begin : reader.at], field, typed if kind == FUNCTION else None))
    return imports


def link_within(code, entry_points):
    """The module with its own weak functions called directly, and only the exports that the page's linker needs:
    its entry points, the linker's own (their names start with "__"), and what the module imports from itself
    by way of the linker's table of addresses."""
    where = {kind: (start, end) for kind, start, end in sections(code) if kind}
    imports = imports_of(code, where[2][0])
    imported = [(field, typed) for _, field, typed in imports if typed is not None]

    reader = Reader(code, where[3][0])
    types = [reader.number() for _ in range(reader.number())]
    defined = {}
    reader = Reader(code, where[7][0])
    for _ in range(reader.number()):
        field = reader.name()
        kind = reader.byte()
        index = reader.number()
        if kind == FUNCTION and index >= len(imported):
            defined[field] = index
    own = {
        index: defined[field]
        for index, (field, typed) in enumerate(imported)
        if field in defined and types[defined[field] - len(imported)] == typed
    }

    dropped_before = []
    dropped = 0
    for index in range(len(imported)):
        dropped_before.append(dropped)
        dropped += index in own

    def renumber(index):
        index = own.get(index, index)
        return index - (dropped_before[index] if index < len(imported) else dropped)

    kept_imports = []
    functions = 0
    for entry, field, typed in imports:
        if typed is None or functions not in own:
            kept_imports.append((entry, field))
        functions += typed is not None
    wanted = {field for _, field in kept_imports} | {name.encode() for name in entry_points}

    def exported(field):
        return field in wanted or field.startswith(b"__")

    def rewrite(kind, start, end):
        reader = Reader(code, start)
        if kind == 2:
            return number(len(kept_imports)) + b"".join(entry for entry, _ in kept_imports)
        if kind == 7:
            exports = []
            for _ in range(reader.number()):
                begin = reader.at
                field = reader.name()
                kind_of = reader.byte()
                head = code[begin : reader.at]
                index = reader.number()
                if exported(field):
                    exports.append(head + number(renumber(index) if kind_of == FUNCTION else index))
            return number(len(exports)) + b"".join(exports)
        if kind == 8:
            return number(renumber(reader.number()))
        if kind == 9:
            return rewrite_elements(reader, renumber)
        if kind == 6:
            return rewrite_globals(reader, renumber)
        if kind == 10:

            def body():
                size = reader.number()
                body_end = reader.at + size
                body_start = reader.at
                for _ in range(reader.number()):
                    reader.number()
                    reader.byte()
                rewritten = code[body_start : reader.at] + rewrite_instructions(reader, renumber, body_end)
                return number(len(rewritten)) + rewritten

            return rewrite_vector(reader, body)
        return code[start:end]

    def rewrite_custom(start, end):
        reader = Reader(code, start)
        if reader.name() != b"name":
            return code[start:end]
        return code[start : reader.at] + rewrite_names(reader, end, own, renumber)

    out = bytearray(code[:8])
    for kind, start, end in sections(code):
        body = rewrite(kind, start, end) if kind else rewrite_custom(start, end)
        out.append(kind)
        out += number(len(body)) + body
    return bytes(out)


def rewrite_vector(reader, item):
    """A vector: its length, then each item as `item` reads and rewrites it."""
    return number(count := reader.number()) + b"".join(item() for _ in range(count))


def rewrite_elements(reader, renumber):
    def segment():
        begin = reader.at
        flags = reader.number()
        if flags & 2 and not flags & 1:
            reader.number()  # the table
        out = bytearray(reader.data[begin : reader.at])
        if not flags & 1:
            out += rewrite_instructions(reader, renumber)
        if flags & 3:
            out.append(reader.byte())  # the kind of element, or its type
        if flags & 4:
            return bytes(out) + rewrite_vector(reader, lambda: rewrite_instructions(reader, renumber))
        return bytes(out) + rewrite_vector(reader, lambda: number(renumber(reader.number())))

    return rewrite_vector(reader, segment)


def rewrite_globals(reader, renumber):
    def initialised():
        kind = reader.data[reader.at : reader.at + 2]  # its type, and whether it changes
        reader.at += 2
        return kind + rewrite_instructions(reader, renumber)

    return rewrite_vector(reader, initialised)


def rewrite_names(reader, end, dropped, renumber):
    """The names of functions and of their locals, kept with their functions; a profiling build has them."""
    out = bytearray()
    while reader.at < end:
        kind = reader.byte()
        size = reader.number()
        subsection_end = reader.at + size
        if kind not in (1, 2):
            out += bytes([kind]) + number(size) + reader.data[reader.at : subsection_end]
            reader.at = subsection_end
            continue
        entries = []
        for _ in range(reader.number()):
            index = reader.number()
            begin = reader.at
            if kind == 1:
                reader.name()
            else:
                for _ in range(reader.number()):
                    reader.number()
                    reader.name()
            if index not in dropped:
                entries.append(number(renumber(index)) + reader.data[begin : reader.at])
        body = number(len(entries)) + b"".join(entries)
        out += bytes([kind]) + number(len(body)) + body
    return bytes(out)
