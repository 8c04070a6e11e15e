#!/usr/bin/env python3
"""The include structure between the source folders, as ARCHITECTURE.md draws it.

Reads every #include "folder/file.h" of the product's folders (not tests/, tools/, benchmarks/),
prints the folder graph, and fails (exit 1) when two folders include each other, directly or
round a longer circle, or when a model folder includes a view folder or a Qt header.

    python3 tools/layers/layers.py [ROOT]
"""
import os
import re
import sys

ROOT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '../..'))
SOURCES = ['app', 'apparatus', 'bench', 'chemdb', 'core', 'panel', 'platform', 'report', 'settings']
# Model folders link no Qt and include no view.
MODEL = {'core', 'chemdb', 'report', 'settings', 'platform'}
INCLUDE = re.compile(r'^\s*#\s*include\s+([<"])([^">]+)[">]')


def folders():
    for top in SOURCES:
        for dp, _, files in os.walk(os.path.join(ROOT, top)):
            rel = os.path.relpath(dp, ROOT)
            srcs = [f for f in files if f.endswith(('.h', '.cpp'))]
            if srcs:
                yield rel, [os.path.join(dp, f) for f in srcs]


def main():
    edges = {}
    problems = []
    for folder, files in folders():
        out = edges.setdefault(folder, {})
        for path in files:
            with open(path, encoding='utf-8') as f:
                for line in f:
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    quote, name = m.groups()
                    if folder in MODEL and quote == '<' and re.match(r'Q[A-Za-z]', name):
                        problems.append(f'{os.path.relpath(path, ROOT)}: a model file includes <{name}>')
                    if quote != '"' or '/' not in name:
                        continue
                    target = os.path.dirname(name)
                    if target != folder:
                        out[target] = out.get(target, 0) + 1
    for a in sorted(edges):
        if edges[a]:
            print(f'{a} -> ' + ', '.join(f'{b} ({n})' for b, n in sorted(edges[a].items())))
        if a in MODEL:
            for b in edges[a]:
                if b not in MODEL:
                    problems.append(f'{a}: a model folder includes the view folder {b}')
    # Circles: a folder that reaches itself.
    def reach(start):
        seen, todo = set(), list(edges.get(start, {}))
        while todo:
            n = todo.pop()
            if n not in seen:
                seen.add(n)
                todo.extend(edges.get(n, {}))
        return seen
    for a in sorted(edges):
        if a in reach(a):
            problems.append(f'{a}: in a circle of folders that include each other')
    for p in problems:
        print('layers:', p)
    if problems:
        return 1
    print('layers ok: no circle between folders, the model includes no view and no Qt')
    return 0


if __name__ == '__main__':
    sys.exit(main())
