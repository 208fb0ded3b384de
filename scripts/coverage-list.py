"""Lists the functions and lines gcovr's json report counts as never executed.

Usage: coverage-list.py report.json do-nothing-list unreachable-list

The do-nothing list names the routine tables' defaults, one a line as
"<file glob> <function glob>" (the function's name without its arguments or
namespace); they are printed apart from the rest. A line matching no
function is reported, so that the list does not outlive what it names.

Then every line of the game that nothing executed, per file, and among them
the refusals: a step of play turning a click down with its message or its
tone, in the steps' folders. A refusal is a call of one of the routines that
show one (REFUSAL_CALLS below), a `refusal = ...` assignment (of a text, or
of a call giving one), or a `return`
of something other than none from a function named for a refusal, as
`supply_refusal` or `refusal_off_front` are (the
helpers that give a caller the message number or text to show). The
unreachable list names the refusals the README says no play can reach (made
that way, or shown otherwise, as on the message line alone), and the prompts
and notices it says so of, one a line as
"<file> <text the line holds>  # why" (the text may begin "in <function>: "
where it stands in more than one function); they are printed apart. An entry that
names no line nothing executed, or more than one, is an error of the list:
it is reported and the script ends with status 1.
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


REFUSAL_CALLS = ('refuse', 'refuse_text', 'refuse_error', 'refuse_while_marked', 'refuse_no_airbase_left',
                 'refusal_beep', 'error_line_with_name', 'show_error_message', 'show_error_line',
                 'show_lasting_error_message', 'show_refusal_line', 'show_mess_message')
REFUSAL = re.compile(r'\b(' + '|'.join(REFUSAL_CALLS) + r')\s*\(|\brefusal\s*=\s*(?!nullptr)[^=\s]')
DEFINITION = re.compile(r'^\s*(static\s+)?(bool|void|int)\s+\w+\s*\(')
# A function's first line, at the left margin: its name is the word before the
# first parenthesis.
FUNCTION_START = re.compile(r'^[A-Za-z][\w:<>,*& ]*?\b(\w+)\s*\([^;]*$')
REFUSAL_HELPER = re.compile(r'(^|_)refusal(_|$)')
# A return that gives the caller something to show (not 0, none or an empty text).
REFUSAL_RETURN = re.compile(r'\breturn\s+(?!(0|nullptr|false|true|""|NO_\w+)\s*;)\S')
STEP_FOLDERS = ('operations/', 'strategy/', 'game/', 'ui/')


# An entry's text may begin "in <function>: ", for a text that stands in
# more than one function of the file.
IN_FUNCTION = re.compile(r'^in (\w+): (.*)$')


def read_unreachable(path):
    entries = []
    with open(path) as listing:
        for line in listing:
            line = line.split('#', 1)[0].strip()
            if line:
                file, text = line.split(None, 1)
                entries.append((file, text.strip()))
    return entries


def names_line(entry, file, line, function):
    """Whether the unreachable list's entry names this line of the file."""
    if entry[0] != file:
        return False
    qualified = IN_FUNCTION.match(entry[1])
    if qualified:
        return qualified.group(1) == function and qualified.group(2) in line
    return entry[1] in line


def enclosing_functions(text):
    """Per line (0-based), the name of the function whose body holds it."""
    names, current = [], ''
    for line in text:
        start = FUNCTION_START.match(line)
        if start:
            current = start.group(1)
        names.append(current)
    return names


def is_refusal(file, text, function):
    if not file.startswith(STEP_FOLDERS) or DEFINITION.match(text):
        return False
    return bool(REFUSAL.search(text) or (REFUSAL_HELPER.search(function) and REFUSAL_RETURN.search(text)))


def ranges(numbers):
    spans, start = [], None
    for i, n in enumerate(numbers):
        if start is None:
            start = n
        if i + 1 == len(numbers) or numbers[i + 1] != n + 1:
            spans.append(str(start) if start == n else f'{start}-{n}')
            start = None
    return ', '.join(spans)


def never_executed_lines(report):
    """Per file, the numbers of the code lines no run executed."""
    never = {}
    for source in report['files']:
        counts = {}
        for line in source.get('lines', []):
            if line.get('gcovr/noncode'):
                continue
            counts[line['line_number']] = counts.get(line['line_number'], 0) + line['count']
        lines = sorted(n for n, count in counts.items() if count == 0)
        if lines:
            never[source['file']] = never.get(source['file'], []) + lines
    return never


def print_places(heading, places):
    """A heading, then each (file, line, what) a line."""
    print(heading)
    for file, line, what in places:
        print(f'  {file}:{line} {what}')


def list_lines(report, unreachable_path):
    unreachable = read_unreachable(unreachable_path)
    matched = {}
    never = never_executed_lines(report)
    total_lines = total_refusals = 0
    refusals, named = [], []
    print('Lines never executed (file: count, refusals among them; the lines):')
    for file in sorted(never):
        lines = sorted(set(never[file]))
        with open(file, errors='replace') as source:
            text = source.read().split('\n')
        functions = enclosing_functions(text)
        own = []
        for n in lines:
            line = text[n - 1] if n <= len(text) else ''
            function = functions[n - 1] if n <= len(text) else ''
            entry = next((e for e in unreachable if names_line(e, file, line, function)), None)
            if entry:
                matched.setdefault(entry, []).append(n)
                named.append((file, n, line.strip()))
            elif is_refusal(file, line, function):
                own.append((file, n, line.strip()))
        refusals += own
        total_lines += len(lines)
        total_refusals += len(own)
        print(f'  {file}: {len(lines)}, {len(own)} refusals; {ranges(lines)}')
    print_places('Refusals never executed:', refusals)
    print_places(f'Refusals the README names as unreachable, never executed ({unreachable_path}):', named)
    errors = 0
    for entry in unreachable:
        if entry not in matched:
            print(f'  listed but no such line never executed: {entry[0]} {entry[1]}')
            errors += 1
        elif len(matched[entry]) > 1:
            where = ', '.join(str(n) for n in matched[entry])
            print(f'  listed once but names {len(matched[entry])} lines never executed ({where}): '
                  f'{entry[0]} {entry[1]}')
            errors += 1
    print(f'lines never executed: {total_lines}; refusals among them: {total_refusals} '
          f'and {len(named)} named unreachable')
    return errors


def main():
    report_path, do_nothing_path, unreachable_path = sys.argv[1], sys.argv[2], sys.argv[3]
    report = json.load(open(report_path))
    do_nothing = read_do_nothing(do_nothing_path)
    matched = set()
    functions = {}
    for source in report['files']:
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
    print_places('Never executed:', never)
    print_places(f'Do-nothing defaults of the routine tables, never executed ({do_nothing_path}):', defaults)
    for entry in do_nothing:
        if entry not in matched:
            print(f'  listed but no such function: {entry[0]} {entry[1]}')
    executed = sum(1 for count in functions.values() if count)
    print(f'functions executed: {executed} of {len(functions)}; never executed: {len(never)} '
          f'and {len(defaults)} do-nothing defaults')
    return 1 if list_lines(report, unreachable_path) else 0


sys.exit(main())
