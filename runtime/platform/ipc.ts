// The script side of the host's command bridge: a WebKit script message handler named "pnc" that
// answers every message with a reply. The wire format is described in runtime/platform/README.md.

// ─── Wire types ──────────────────────────────────────────────────────────────────────────────────

/** One command message posted to the handler. */
export interface IpcMessage {
  cmd: string;
  args: Record<string, unknown>;
  id: number;
}

/** The handler as WebKit exposes it: `postMessage` gives a promise of the host's reply. */
export interface MessageHandler {
  postMessage(message: IpcMessage): Promise<unknown> | unknown;
}

/** What the host calls back into: `window.__PNC_IPC__.callback(id, payload)`. */
export interface CallbackRegistry {
  callback(id: number, payload: unknown): void;
}

export const HANDLER_NAME = 'pnc';
export const CALLBACK_GLOBAL = '__PNC_IPC__';

/** A command the host rejected (or one that could not be posted). */
export class IpcError extends Error {
  constructor(
    readonly cmd: string,
    message: string,
  ) {
    super(message);
    this.name = 'IpcError';
  }
}

// ─── The bridge ──────────────────────────────────────────────────────────────────────────────────

interface WebKitGlobal {
  webkit?: { messageHandlers?: Record<string, MessageHandler | undefined> };
  [CALLBACK_GLOBAL]?: CallbackRegistry;
}

/** The host's handler, when the page runs inside the native host. */
export function nativeHandler(scope: object = globalThis): MessageHandler | undefined {
  return (scope as WebKitGlobal).webkit?.messageHandlers?.[HANDLER_NAME];
}

/** The host registers its handler before the page loads; its presence marks the native host. */
export function isNativeHost(scope: object = globalThis): boolean {
  return nativeHandler(scope) !== undefined;
}

function errorText(reason: unknown): string {
  if (reason instanceof Error) return reason.message;
  if (typeof reason === 'string') return reason;
  try {
    return JSON.stringify(reason) ?? String(reason);
  } catch {
    return String(reason);
  }
}

export interface IpcClient {
  /** Invokes a host command by name with named arguments; rejects with an `IpcError`. */
  invoke<T = unknown>(cmd: string, args?: Record<string, unknown>): Promise<T>;
  /** Registers a callback the host may call (event listeners); gives its id. */
  registerCallback(fn: (payload: unknown) => void): number;
}

/** A client over one handler; callbacks are reached through `window.__PNC_IPC__`. */
export function createIpcClient(handler: MessageHandler, scope: object = globalThis): IpcClient {
  let serial = 0;
  const callbacks = new Map<number, (payload: unknown) => void>();
  (scope as WebKitGlobal)[CALLBACK_GLOBAL] = {
    callback(id, payload) {
      callbacks.get(id)?.(payload);
    },
  };
  return {
    async invoke<T>(cmd: string, args: Record<string, unknown> = {}): Promise<T> {
      serial += 1;
      try {
        return (await handler.postMessage({ cmd, args, id: serial })) as T;
      } catch (reason) {
        throw new IpcError(cmd, errorText(reason));
      }
    },
    registerCallback(fn) {
      serial += 1;
      callbacks.set(serial, fn);
      return serial;
    },
  };
}
