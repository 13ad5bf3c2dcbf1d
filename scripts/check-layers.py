#!/usr/bin/env python3
"""The floors of the tree: each folder includes only headers of the floors it
stands on. core (the machinery) includes nothing above it; the subsystems'
libraries stand on core (and on each other) and never include the program's
own windows (system/) or the entry (app/); system/ stands on core; tools/ on
core. Prints every include that breaks the rule and fails when there is one.

usage: scripts/check-layers.py [source folder]
"""
import os
import re
import sys

LIBRARIES = ['core', 'system', 'archives', 'trade', 'warehouse', 'finance', 'services', 'reports', 'tools', 'app']
SUBSYSTEMS = ['archives', 'trade', 'warehouse', 'finance', 'services', 'reports']
ALLOWED = {
    'core': {'core'},
    'system': {'core', 'system'},
    'tools': {'core', 'tools'},
    'app': set(LIBRARIES),
}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def sources(folder):
    for dirpath, _, files in os.walk(folder):
        for f in files:
            if f.endswith(('.cpp', '.h')):
                yield os.path.join(dirpath, f)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
    os.chdir(root)
    owner = {}   # header name -> the folder that holds it (first in floor order)
    for lib in LIBRARIES:
        for path in sources(lib):
            owner.setdefault(os.path.basename(path), lib)
    broken = []
    for lib in LIBRARIES:
        ok = ALLOWED.get(lib, {'core', *SUBSYSTEMS})
        for path in sources(lib):
            with open(path, encoding='utf-8', errors='replace') as f:
                for n, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    header = m.group(1)
                    if '..' in header.split('/'):
                        broken.append('%s:%d: includes %s (a path out of its folder)' % (path, n, header))
                        continue
                    where = owner.get(os.path.basename(header))
                    if where and where not in ok:
                        broken.append('%s:%d: includes %s of %s/, above %s/' % (path, n, header, where, lib))
    for b in broken:
        print(b)
    if broken:
        print('check-layers: an include reaches above its floor (see docs/GUIDE.md, the folder map)', file=sys.stderr)
        return 1
    print('check-layers: every folder includes only the floors below it')
    return 0


if __name__ == '__main__':
    sys.exit(main())
