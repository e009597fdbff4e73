// The module the media plugin (tools/web/media-plugin.ts) makes from the files under assets/media.
declare module 'virtual:velmora-media' {
  export const assetTable: Record<string, string>;
  export const voices: Record<string, Record<string, string>>;
  export const sounds: Partial<Record<'select' | 'move' | 'journal' | 'hint', string>>;
}
