"""Lists the functions gcovr's json report counts as never executed.

Usage: coverage-list.py report.json do-nothing-list

The do-nothing list names the routine tables' defaults, one a line as
"<file glob> <function glob>" (the function's name without its arguments or
namespace); they are printed apart from the rest. A line matching no
function is reported, so that the list does not outlive what it names.
"""
import fnmatch
import json
import re
import sys


def bare_name(name):
    """The function's own name: no arguments, qualifiers or namespace."""
    depth, cut = 0, len(name)
    for i, c in enumerate(name):
        if c == '(' and depth == 0 and not name.startswith('(anonymous', i):
            cut = i
            break
        if c == '<':
            depth += 1
        elif c == '>':
            depth -= 1
    head = name[:cut]
    head = re.sub(r'\(anonymous namespace\)::', '', head)
    return head.split('::')[-1]


def read_do_nothing(path):
    entries = []
    with open(path) as listing:
        for line in listing:
            line = line.split('#', 1)[0].split()
            if len(line) == 2:
                entries.append(tuple(line))
    return entries


def main():
    report, do_nothing_path = sys.argv[1], sys.argv[2]
    do_nothing = read_do_nothing(do_nothing_path)
    matched = set()
    functions = {}
    for source in json.load(open(report))['files']:
        for function in source.get('functions', []):
            key = (source['file'], function['lineno'], function['name'])
            functions[key] = functions.get(key, 0) + function['execution_count']
    never, defaults = [], []
    for (file, line, name), count in sorted(functions.items()):
        entry = next((e for e in do_nothing
                      if fnmatch.fnmatch(file, e[0]) and fnmatch.fnmatchcase(bare_name(name), e[1])), None)
        if entry:
            matched.add(entry)
        if count:
            continue
        (defaults if entry else never).append((file, line, name))
    print('Never executed:')
    for file, line, name in never:
        print(f'  {file}:{line} {name}')
    print(f'Do-nothing defaults of the routine tables, never executed ({do_nothing_path}):')
    for file, line, name in defaults:
        print(f'  {file}:{line} {name}')
    for entry in do_nothing:
        if entry not in matched:
            print(f'  listed but no such function: {entry[0]} {entry[1]}')
    executed = sum(1 for count in functions.values() if count)
    print(f'functions executed: {executed} of {len(functions)}; never executed: {len(never)} '
          f'and {len(defaults)} do-nothing defaults')


main()
