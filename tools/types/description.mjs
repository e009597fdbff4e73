// The description of the engine's JSON values (core/schema/velmora.json): its TypeScript and a
// checker of values against it. Both read the same small forms, listed in tools/types/README.md:
// a name ("string", "integer", "Point", …), or a record with one of the keys ref, list, map,
// tuple, enum, or, partial, record or union, and perhaps a doc.

const primitives = {
  string: 'string',
  number: 'number',
  integer: 'number',
  boolean: 'boolean',
  true: 'true',
  null: 'null',
  unknown: 'unknown',
};

const forms = ['ref', 'list', 'map', 'tuple', 'enum', 'or', 'partial', 'record', 'union'];

export const descriptionPath = 'core/schema/velmora.json';
export const generatedPath = 'core/generated/velmora-types.ts';
export const regenerate = 'make types';

/** Named type → its expression, across all sections. */
export function namedTypes(description) {
  const named = new Map();
  for (const section of description.sections) {
    for (const [name, expr] of Object.entries(section.types)) {
      if (named.has(name) || name in primitives) throw new Error(`type ${name} is described twice`);
      named.set(name, expr);
    }
  }
  return named;
}

function formOf(expr) {
  if (typeof expr === 'string') return 'name';
  const found = forms.filter((form) => form in expr);
  if (found.length !== 1) throw new Error(`a type is one of ${forms.join(', ')}: ${JSON.stringify(expr)}`);
  return found[0];
}

// A record's fields: "name?" is optional.
function fieldsOf(record) {
  return Object.entries(record).map(([key, expr]) => ({
    name: key.endsWith('?') ? key.slice(0, -1) : key,
    optional: key.endsWith('?'),
    expr,
  }));
}

// ─── TypeScript ──────────────────────────────────────────────────────────────────────────────────

function docLines(doc, indent) {
  return doc ? [`${indent}/** ${doc} */`] : [];
}

function propertyName(name) {
  return /^[A-Za-z_$][\w$]*$/.test(name) ? name : JSON.stringify(name);
}

class Writer {
  constructor(named) {
    this.named = named;
  }

  // { text, union }: `union` when the text needs parentheses inside a list.
  type(expr, readonly, indent) {
    const form = formOf(expr);
    const ro = readonly ? 'readonly ' : '';
    switch (form) {
      case 'name':
        if (!(expr in primitives) && !this.named.has(expr)) throw new Error(`unknown type ${expr}`);
        return { text: primitives[expr] ?? expr, union: false };
      case 'ref':
        return this.type(expr.ref, readonly, indent);
      case 'list': {
        const item = this.type(expr.list, readonly, indent);
        const wrap = item.union || item.text.startsWith('readonly ');
        return { text: `${ro}${wrap ? `(${item.text})` : item.text}[]`, union: false };
      }
      case 'map': {
        const value = this.type(expr.map, readonly, indent).text;
        return { text: readonly ? `Readonly<Record<string, ${value}>>` : `Record<string, ${value}>`, union: false };
      }
      case 'tuple': {
        const parts = expr.tuple.map((part, i) => {
          const text = this.type(part, readonly, indent).text;
          return expr.names ? `${expr.names[i]}: ${text}` : text;
        });
        return { text: `${ro}[${parts.join(', ')}]`, union: false };
      }
      case 'enum':
        return { text: expr.enum.map((value) => `'${value}'`).join(' | '), union: expr.enum.length > 1 };
      case 'or':
        return { text: expr.or.map((part) => this.type(part, readonly, indent).text).join(' | '), union: true };
      case 'partial':
        return { text: `Partial<${this.type(expr.partial, readonly, indent).text}>`, union: false };
      case 'record':
        return { text: this.inlineRecord(expr.record, expr.extra, readonly, indent), union: false };
      case 'union':
        return { text: this.unionText(expr, readonly, indent, ' '), union: true };
      default:
        throw new Error(`unhandled form ${form}`);
    }
  }

  field(field, readonly, indent) {
    return `${propertyName(field.name)}${field.optional ? '?' : ''}: ${this.type(field.expr, readonly, indent).text}`;
  }

  fieldLines(record, extra, readonly, indent) {
    const lines = [];
    for (const field of fieldsOf(record)) lines.push(...docLines(field.expr.doc, indent), `${indent}${this.field(field, readonly, indent)};`);
    if (extra) lines.push(`${indent}[extra: string]: ${this.type(extra, readonly, indent).text};`);
    return lines;
  }

  // A record inside another type: on one line unless a field carries a doc.
  inlineRecord(record, extra, readonly, indent) {
    const fields = fieldsOf(record);
    if (fields.length === 0 && !extra) return 'Record<string, never>';
    if (fields.some((field) => field.expr.doc)) {
      const inner = `${indent}  `;
      return `{\n${this.fieldLines(record, extra, readonly, inner).join('\n')}\n${indent}}`;
    }
    const parts = fields.map((field) => this.field(field, readonly, indent));
    if (extra) parts.push(`[extra: string]: ${this.type(extra, readonly, indent).text}`);
    return `{ ${parts.join('; ')} }`;
  }

  unionText(expr, readonly, indent, separator) {
    return Object.entries(expr.cases)
      .map(([tag, record]) => {
        const fields = fieldsOf(record).map((field) => {
          const doc = field.expr.doc ? `/** ${field.expr.doc} */ ` : '';
          return doc + this.field(field, readonly, indent);
        });
        return `{ ${[`${expr.union}: '${tag}'`, ...fields].join('; ')} }`;
      })
      .join(separator === ' ' ? ' | ' : `\n${indent}  | `);
  }

  declaration(name, expr, readonly) {
    const lines = docLines(expr.doc, '');
    const form = formOf(expr);
    if (form === 'record') {
      lines.push(`export interface ${name} {`, ...this.fieldLines(expr.record, expr.extra, readonly, '  '), '}');
    } else if (form === 'union') {
      lines.push(`export type ${name} =\n  | ${this.unionText(expr, readonly, '', '\n')};`);
    } else {
      lines.push(`export type ${name} = ${this.type(expr, readonly, '').text};`);
    }
    return lines.join('\n');
  }
}

function rule(title) {
  const head = `// ─── ${title} `;
  return head + '─'.repeat(Math.max(3, 100 - head.length));
}

/**
 * A query's argument records: one, or a list of alternatives where the query takes one of two
 * spellings or sources (`puzzle` or `params`).
 */
export function argRecords(query) {
  return Array.isArray(query.args) ? query.args : [query.args];
}

/** The type of a query's argument record, for `problems`. */
export function argsType(query) {
  const records = argRecords(query).map((record) => ({ record }));
  return records.length === 1 ? records[0] : { or: records };
}

/** The names of a record's required fields. */
export function requiredFields(record) {
  return fieldsOf(record).filter((field) => !field.optional).map((field) => field.name);
}

/** The TypeScript of the description, as checked in at `generatedPath`. */
export function generate(description) {
  const writer = new Writer(namedTypes(description));
  const out = [
    `// Generated by tools/types/generate.mjs from ${descriptionPath}; do not edit.`,
    `// Regenerate with \`${regenerate}\`; core/tests/types.test.mjs fails while this file is stale.`,
  ];
  for (const section of description.sections) {
    out.push('', rule(section.title));
    for (const [name, expr] of Object.entries(section.types)) out.push('', writer.declaration(name, expr, !!section.readonly));
  }
  const queries = Object.entries(description.queries);
  out.push('', rule('Queries'), '');
  out.push('/** Each query\'s arguments by name (`Game.query`, `GameRuntime.query`). */', 'export interface QueryArgs {');
  for (const [name, query] of queries) {
    const records = argRecords(query).map((record) => writer.inlineRecord(record, undefined, true, '  '));
    out.push(`  ${name}: ${records.join(' | ')};`);
  }
  out.push('}', '', '/** Each query\'s answer; null stands for none. */', 'export interface QueryResults {');
  for (const [name, query] of queries) {
    out.push(...docLines(query.doc, '  '), `  ${name}: ${writer.type(query.result, false, '  ').text};`);
  }
  out.push(
    '}',
    '',
    'export type QueryName = keyof QueryResults;',
    '',
    '/** The argument list of a query call: the record may be left out when the query needs nothing. */',
    'export type QueryCall<K extends QueryName> = {} extends QueryArgs[K] ? [args?: QueryArgs[K]] : [args: QueryArgs[K]];',
    '',
  );
  return out.join('\n');
}

// ─── Checking values ─────────────────────────────────────────────────────────────────────────────

function kindOf(value) {
  if (value === null) return 'null';
  if (Array.isArray(value)) return 'a list';
  return typeof value === 'object' ? 'a record' : `a ${typeof value}`;
}

class Checker {
  constructor(named) {
    this.named = named;
    this.problems = [];
  }

  fail(path, message) {
    this.problems.push(`${path}: ${message}`);
  }

  // True when the value fits; problems are collected only when `report` is set (the parts of an
  // `or` are tried quietly first).
  check(expr, value, path, report = true) {
    const before = this.problems.length;
    const quiet = new Checker(this.named);
    const target = report ? this : quiet;
    target.visit(expr, value, path);
    return report ? this.problems.length === before : quiet.problems.length === 0;
  }

  expect(ok, path, what, value) {
    if (!ok) this.fail(path, `expected ${what}, found ${kindOf(value)}`);
    return ok;
  }

  visit(expr, value, path) {
    const form = formOf(expr);
    switch (form) {
      case 'name':
        return this.visitName(expr, value, path);
      case 'ref':
        return this.visit(expr.ref, value, path);
      case 'list':
        if (this.expect(Array.isArray(value), path, 'a list', value)) value.forEach((v, i) => this.visit(expr.list, v, `${path}[${i}]`));
        return;
      case 'map':
        if (this.expect(isRecord(value), path, 'a record', value)) {
          for (const [key, v] of Object.entries(value)) this.visit(expr.map, v, `${path}.${key}`);
        }
        return;
      case 'tuple':
        if (!this.expect(Array.isArray(value), path, 'a list', value)) return;
        if (value.length !== expr.tuple.length) return this.fail(path, `expected ${expr.tuple.length} entries, found ${value.length}`);
        return expr.tuple.forEach((part, i) => this.visit(part, value[i], `${path}[${i}]`));
      case 'enum':
        if (!expr.enum.includes(value)) this.fail(path, `expected one of ${expr.enum.join(', ')}, found ${JSON.stringify(value)}`);
        return;
      case 'or':
        if (!expr.or.some((part) => this.check(part, value, path, false))) {
          this.fail(path, `fits none of ${expr.or.map((part) => JSON.stringify(part)).join(', ')}`);
        }
        return;
      case 'partial': {
        const target = this.resolve(expr.partial);
        if (!target.record) throw new Error('partial takes a record type');
        const record = Object.fromEntries(Object.entries(target.record).map(([k, v]) => [k.endsWith('?') ? k : `${k}?`, v]));
        return this.visitRecord(record, target.extra, value, path);
      }
      case 'record':
        return this.visitRecord(expr.record, expr.extra, value, path);
      case 'union': {
        if (!this.expect(isRecord(value), path, 'a record', value)) return;
        const tag = value[expr.union];
        const record = Object.hasOwn(expr.cases, tag) ? expr.cases[tag] : undefined;
        if (!record) return this.fail(`${path}.${expr.union}`, `expected one of ${Object.keys(expr.cases).join(', ')}, found ${JSON.stringify(tag)}`);
        return this.visitRecord({ [expr.union]: 'string', ...record }, undefined, value, path);
      }
      default:
        throw new Error(`unhandled form ${form}`);
    }
  }

  resolve(expr) {
    while (typeof expr === 'string' && this.named.has(expr)) expr = this.named.get(expr);
    return typeof expr === 'object' && 'ref' in expr ? this.resolve(expr.ref) : expr;
  }

  visitName(name, value, path) {
    switch (name) {
      case 'unknown':
        return;
      case 'string':
      case 'boolean':
        return void this.expect(typeof value === name, path, `a ${name}`, value);
      case 'number':
        return void this.expect(typeof value === 'number', path, 'a number', value);
      case 'integer':
        return void this.expect(Number.isInteger(value), path, 'a whole number', value);
      case 'true':
        return void this.expect(value === true, path, 'true', value);
      case 'null':
        return void this.expect(value === null, path, 'null', value);
    }
    if (!this.named.has(name)) throw new Error(`unknown type ${name}`);
    return this.visit(this.named.get(name), value, path);
  }

  visitRecord(record, extra, value, path) {
    if (!this.expect(isRecord(value), path, 'a record', value)) return;
    const fields = fieldsOf(record);
    for (const field of fields) {
      if (Object.hasOwn(value, field.name)) this.visit(field.expr, value[field.name], `${path}.${field.name}`);
      else if (!field.optional) this.fail(`${path}.${field.name}`, 'missing');
    }
    for (const key of Object.keys(value)) {
      if (fields.some((field) => field.name === key)) continue;
      if (extra) this.visit(extra, value[key], `${path}.${key}`);
      else this.fail(`${path}.${key}`, 'not in the description');
    }
  }
}

function isRecord(value) {
  return value !== null && typeof value === 'object' && !Array.isArray(value);
}

/**
 * The problems of a value against a type of the description (a name or a type record), one
 * "path: what" line each; empty when it fits. `path` names the value in the lines.
 */
export function problems(description, type, value, path = 'value') {
  const checker = new Checker(namedTypes(description));
  checker.check(type, value, path);
  return checker.problems;
}
